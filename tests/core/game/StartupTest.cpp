#include <gtest/gtest.h>

#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"
#include "core/scenes/SceneTable.h"
#include "core/startup/LoadingStartManager.h"
#include "core/ui/UIChooseLevel.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/sdk/ads/SimulatedAdNetworkSdk.h"
#include "hub/ui/UiController.h"
#include "tests/support/game/MasterSceneFixture.h"

using namespace Pelican;

namespace {

class StartupTest : public testsupport::MasterSceneTest {};

TEST_F(StartupTest, LoadingSceneHandsOverToTheMasterSceneAndTheHub) {
    E().scenes().LoadSceneAsync(kLoadingScene);
    RunSeconds(1.0);
    auto* loading = LoadingStartManager::Instance();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(GM(), nullptr);  // services not ready: the start waits for the loading time
    // Consent takes about 1.3 s, the bar 5 s to 0.9, then the fade routine waits 1 s and fades 0.2 s.
    RunSeconds(6.0);
    ASSERT_NE(GM(), nullptr);  // services never ready: the master scene loads once the loading time is used up
    EXPECT_TRUE(loading->finishLoading());
    EXPECT_FALSE(loading->isOpenDoneLoading);
    RunSeconds(1.5);
    EXPECT_TRUE(loading->isOpenDoneLoading);
    EXPECT_EQ(E().scenes().sceneCount(), 1);
    EXPECT_EQ(E().scenes().GetSceneAt(0)->name(), kMasterScene);
    ASSERT_NE(Ui(), nullptr);
    EXPECT_TRUE(Ui()->uiChooseLevel->IsShow());
    EXPECT_EQ(Store()->GetNumberLogin(), 1);
    EXPECT_EQ(E().Find("LoadingView"), nullptr);  // the loading view is gone, its manager lives on
    EXPECT_NE(E().Find("LoadingManager"), nullptr);
}

TEST_F(StartupTest, AConsentThatNeverAnswersStopsTheStartOnlyUntilItDoes) {
    auto* network = dynamic_cast<engine::sdk::SimulatedAdNetworkSdk*>(&E().System<engine::PlatformServices>().adNetwork());
    ASSERT_NE(network, nullptr);
    network->knobs().consentNeverAnswers = true;
    E().scenes().LoadSceneAsync(kLoadingScene);
    RunSeconds(8.0);
    EXPECT_EQ(GM(), nullptr);
}

}  // namespace
