/*
 * Brings the app up inside a test engine and plays the hub as a player would, through screen
 * positions and clicks. SetUp registers the scene table, after which a test calls StartApp for the
 * whole start-up or LoadMaster for the master scene alone. The hub helpers reach the list and
 * popup through Ui(), so they come after one of these. FindHubTile scrolls the list, and
 * ClickHubTile clicks the point it returns.
 */
#include "tests/support/game/MasterSceneFixture.h"

#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"
#include "core/ui/PopUpUnlockLevel.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UiController.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/UiDriver.h"
#include "hub/chooser/ItemChooseLevel.h"
#include "scenes/LoadingStartManager.h"
#include "scenes/SceneTable.h"
#include "services/ads/AdServicesScene.h"
#include "services/analytics/AnalyticsServicesScene.h"
#include "tests/support/SdkOutput.h"

namespace testsupport {

std::vector<nlohmann::json> MasterSceneTest::Events(const std::string& name) const {
    return BackendEvents(dataFolder(), name);
}

std::vector<nlohmann::json> MasterSceneTest::Quits() const {
    std::vector<nlohmann::json> quits;
    // Elements are non-const so that a match can be moved out of the temporary list. The contains
    // check goes first because operator[] would insert a null params, and value throws on null.
    for (nlohmann::json& e : Events("corvid_level_lose"))
        if (e.contains("params") && e["params"].value("reason", "") == "quit") quits.push_back(std::move(e));
    return quits;
}

void MasterSceneTest::ExpectOneEvent(const std::string& name, int level, const std::string& mode) const {
    testsupport::ExpectOneEvent(dataFolder(), name, level, mode);
}

void MasterSceneTest::SetUp() {
    EngineTest::SetUp();
    Pelican::RegisterAllScenes(E());
}

// Time is counted in simulated frames, six per pass, not by the clock. Running out of time is not
// reported, so a caller that needs the hub has to check for it.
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
    // The builder must be registered before the scene can be loaded by name, and the services load
    // ahead of the master scene so that they already exist when it is built.
    E().sceneBuilders().Register("TestServices", [](engine::Scene& s) {
        Pelican::BuildAdServices(s);
        Pelican::BuildStartupAnalytics(s);
    });
    E().scenes().LoadSceneImmediate("TestServices");
    E().scenes().LoadSceneImmediate(Pelican::kMasterScene);
    RunFrames(1);
}

// Registers the scene table again for the restarted engine but loads no scene; StartApp or
// LoadMaster has to follow.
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

Pelican::ItemChooseLevel* MasterSceneTest::FindHubTile(int numChoose, engine::Vector2& centre, bool fromEnd) {
    engine::RecyclingListView* list =
        Ui() && Ui()->uiChooseLevel ? Ui()->uiChooseLevel->enhancedScroller.get() : nullptr;
    if (!list) return nullptr;
    // A ray may hit a child of the button, such as its label, so the hit's parents are climbed
    // until the button is found or the root is passed.
    auto within = [](const engine::SceneObject* o, const engine::SceneObject* ancestor) {
        for (; o; o = o->parentObject())
            if (o == ancestor) return true;
        return false;
    };
    std::vector<engine::RaycastResult> hits;
    const int rows = GM()->scrollerRowCount + 2;
    for (int i = 0; i < rows; ++i) {
        // With a scrollerRowCount of 5, rows is 7: the jumps go from 0 to 6, or from 6 down to 0
        // with fromEnd. The frames after each jump let the list settle before its tiles are
        // examined.
        list->JumpToDataIndex(fromEnd ? rows - 1 - i : i);
        RunFrames(2);
        for (auto* item : E().FindObjectsOfType<Pelican::ItemChooseLevel>()) {
            if (item->numChoose != numChoose || !item->btnChoose || !item->btnChoose->interactable())
                continue;
            engine::Vector3 corners[4];
            item->btnChoose->gameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
            // Corners 0 and 2 are diagonally opposite, so half their sum is the centre: (100, 200)
            // and (300, 260) give (200, 230).
            engine::Vector2 p =
                engine::RectTransform::WorldToScreenPoint(nullptr, (corners[0] + corners[2]) * 0.5f);
            engine::EventSystem::Of(E()).RaycastAll(p, hits);
            // Only the front hit counts, so a tile covered by something else is passed over and
            // may still be found at a later scroll position. centre is written only on success.
            if (!hits.empty() && within(hits.front().gameObject.get(), item->btnChoose->gameObject())) {
                centre = p;
                return item;
            }
        }
    }
    return nullptr;
}

bool MasterSceneTest::ClickHubTile(engine::UiDriver& driver, int numChoose, bool fromEnd) {
    engine::Vector2 centre;
    // The && keeps centre from being used when no tile was found. The list stays where the search
    // stopped, so the point is still valid for the click.
    return FindHubTile(numChoose, centre, fromEnd) && driver.ClickAt(centre);
}

bool MasterSceneTest::ClickHubTile(engine::UiDriver& driver, LEVEL_NAME level) {
    return ClickHubTile(driver, static_cast<int>(level));
}

bool MasterSceneTest::ClickObject(engine::UiDriver& driver, engine::SceneObject* object) {
    if (!object || !object->activeInHierarchy()) return false;
    engine::Vector3 corners[4];
    object->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
    // Seen through its canvas's camera (none for an overlay canvas).
    engine::Canvas* canvas = object->GetComponentInParent<engine::Canvas>();
    return driver.ClickAt(engine::RectTransform::WorldToScreenPoint(canvas ? canvas->eventCamera() : nullptr,
                                                                    (corners[0] + corners[2]) * 0.5f));
}

bool MasterSceneTest::UnlockByVideos(engine::UiDriver& driver, int maxVideos) {
    PopUpUnlockLevel* unlock = Ui()->uiChooseLevel->popUpUnlockLevel.get();
    if (!unlock || !unlock->IsShow()) return true;
    // The video button is looked at again before each round, so the loop ends once it is hidden or
    // maxVideos is reached. If the open button is still inactive then, the last ClickObject
    // returns false.
    for (int video = 0; video < maxVideos && unlock->btnUnlockVideo->gameObject()->activeInHierarchy();
         ++video) {
        if (!ClickObject(driver, unlock->btnUnlockVideo->gameObject())) return false;
        RunSeconds(3.5);
    }
    return ClickObject(driver, unlock->btnOpenGame->gameObject());
}

}  // namespace testsupport
