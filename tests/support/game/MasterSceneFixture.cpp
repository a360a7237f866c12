#include "tests/support/game/MasterSceneFixture.h"

#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"
#include "core/ui/UiController.h"
#include "scenes/LoadingStartManager.h"
#include "scenes/SceneTable.h"
#include "services/ads/AdServicesScene.h"
#include "services/analytics/AnalyticsServicesScene.h"

namespace testsupport {

void MasterSceneTest::SetUp() {
    EngineTest::SetUp();
    Pelican::RegisterAllScenes(E());
}

void MasterSceneTest::StartApp(double maxSeconds) {
    E().scenes().LoadSceneAsync(Pelican::kLoadingScene, engine::LoadSceneMode::Single);
    double t = 0.0;
    while (t < maxSeconds) {
        RunFrames(6);
        t += 6 * kFrame;
        auto* loading = Pelican::LoadingStartManager::Instance();
        if (loading && loading->isOpenDoneLoading) break;
    }
}

void MasterSceneTest::LoadMaster() {
    E().sceneBuilders().Register("TestServices", [](engine::Scene& s) {
        Pelican::BuildAdServices(s);
        Pelican::BuildStartupAnalytics(s);
    });
    E().scenes().LoadSceneImmediate("TestServices");
    E().scenes().LoadSceneImmediate(Pelican::kMasterScene);
    RunFrames(1);
}

void MasterSceneTest::RestartApp() {
    RestartEngine();
    Pelican::RegisterAllScenes(E());
}

Pelican::GameManager* MasterSceneTest::GM() const {
    return Pelican::GameManager::Instance();
}
Pelican::PlayerDataManager* MasterSceneTest::Store() const {
    return Pelican::PlayerDataManager::Instance();
}
Pelican::UI::UiController* MasterSceneTest::Ui() const {
    return Pelican::UI::UiController::Current();
}

}  // namespace testsupport
