#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/game/GameManager.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UiController.h"
#include "core/utilities/movers/MoveAll.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "hub/chooser/ItemChooseLevel.h"
#include "minigames/challenge/xray/XRayManager.h"
#include "minigames/challenge/xray/XRayPart.h"
#include "tests/support/SdkOutput.h"
#include "tests/support/game/MasterSceneFixture.h"

namespace {

using Challenge::XRay::XRayManager;

class XRayRoadTest : public testsupport::MasterSceneTest {
protected:
    int EntryIndex() {
        const auto& words = GM()->listUnnamed;
        auto at = std::find(words.begin(), words.end(), "xray");
        EXPECT_NE(at, words.end());
        return kLevelNameCount + static_cast<int>(at - words.begin());
    }
    // Scrolls the hub list to the minigame's tile and clicks it where a player would.
    void ClickTile(int numChoose) {
        engine::Vector2 centre;
        Pelican::ItemChooseLevel* item = FindHubTile(numChoose, centre, true);
        ASSERT_NE(item, nullptr) << "no tile for " << numChoose;
        EXPECT_EQ(item->txtNameGame->text(), "X-Ray Scanner");
        ASSERT_TRUE(engine::UiDriver(E()).ClickAt(centre));
    }
    XRayManager* Manager() {
        auto found = E().FindObjectsOfType<XRayManager>();
        return found.empty() ? nullptr : found.front();
    }
    // Drags the machine onto the subject's hidden spot with the pointer.
    void DragMachineToSpot() {
        XRayManager* m = Manager();
        ASSERT_NE(m, nullptr);
        engine::Camera* cam = m->machineScan->MainCamera.get();
        engine::Vector3 from = cam->WorldToScreenPoint(m->machineScan->transform()->position());
        engine::Vector3 to = cam->WorldToScreenPoint(m->part->pointCheck->transform()->position());
        engine::UiDriver(E()).DragScreen({from.x, from.y}, {to.x, to.y}, 10);
    }
    bool Active(const std::string& name) {
        engine::Scene* scene = E().scenes().GetSceneAt(1);
        engine::SceneObject* canvas = nullptr;
        if (scene)
            for (engine::SceneObject* root : scene->GetRootGameObjects())
                if (root->name() == "ChallengeCanvas") canvas = root;
        engine::Transform* t = canvas ? canvas->transform()->Find(name) : nullptr;
        return t && t->gameObject()->activeInHierarchy();
    }
};

TEST_F(XRayRoadTest, FromItsHubTileAScanWinsThenAChallengeTimesOutAndTheNextSubjectStaysSaved) {
    StartApp();
    ASSERT_NE(GM(), nullptr);
    int entry = EntryIndex();
    ClickTile(entry);
    RunSeconds(2.0);
    ASSERT_EQ(E().scenes().sceneCount(), 2);
    EXPECT_EQ(E().scenes().GetSceneAt(1)->name(), "Minigame_xray");
    EXPECT_EQ(GM()->typeLevelPlay, TypeLevelPlay::NORMAL);
    ASSERT_NE(Manager(), nullptr);
    EXPECT_FALSE(Active("MissionTime"));
    EXPECT_TRUE(Active("PickerPanel"));

    // Leaving the spot for a moment starts the scan again from zero.
    DragMachineToSpot();
    RunSeconds(1.0);
    EXPECT_GT(Manager()->part->fill, 0.2f);
    engine::UiDriver(E()).DragScreen({540, 1200}, {540, 700}, 4);
    RunFrames(1);
    EXPECT_EQ(Manager()->part->fill, 0.0f);
    DragMachineToSpot();
    RunSeconds(3.0);
    EXPECT_FALSE(Active("UIGameWin"));
    RunSeconds(2.0);
    EXPECT_TRUE(Active("UIGameWin"));
    EXPECT_EQ(E().prefs().GetInt("index_xray", 0), 1);
    auto starts = Events("corvid_level_start");
    ASSERT_FALSE(starts.empty());
    EXPECT_EQ(starts.back()["params"]["mode_play"], "xray");
    EXPECT_EQ(starts.back()["params"]["level"], 1);
    ExpectOneEvent("corvid_level_win", 1);

    // The button leaves the scene it sits in, so only its effect is checked.
    RunSeconds(1.0);  // the win screen's buttons take taps once the taps aimed at the game have stopped
    engine::UiDriver(E()).Click("ChallengeCanvas/UIGameWin/BtnHome");
    RunSeconds(1.5);
    EXPECT_EQ(E().scenes().sceneCount(), 1);
    EXPECT_TRUE(Ui()->uiChooseLevel->IsShow());

    // CHALLENGE: the countdown runs out over a subject never scanned; the lose screen logs the loss.
    GM()->StartChallenge();
    RunSeconds(2.0);
    ASSERT_EQ(E().scenes().sceneCount(), 2);
    EXPECT_EQ(GM()->typeLevelPlay, TypeLevelPlay::CHALLENGE);
    EXPECT_TRUE(Active("MissionTime"));
    EXPECT_FALSE(Active("PickerPanel"));
    RunSeconds(22.0);
    EXPECT_TRUE(Active("UIGameLose"));
    auto loses = Events("corvid_level_lose");
    ASSERT_EQ(loses.size(), 1u);
    EXPECT_EQ(loses[0]["params"]["mode_play"], "xray");
    EXPECT_EQ(Events("corvid_level_win").size(), 1u);

    // The next run opens free play at the next subject.
    RestartApp();
    StartApp();
    ClickTile(EntryIndex());
    RunSeconds(2.0);
    ASSERT_NE(Manager(), nullptr);
    EXPECT_EQ(Manager()->part->gameObject()->name(), "XRayPart_Suitcase");
}

// The scan fills at 0.3 a second while the machine is held within 3 of the spot in x and 0.75 in y.
TEST_F(XRayRoadTest, TheScanFillsAtItsRateOnlyWithinItsReach) {
    StartApp();
    ClickTile(EntryIndex());
    RunSeconds(2.0);
    XRayManager* m = Manager();
    ASSERT_NE(m, nullptr);
    engine::Vector3 spot = m->part->pointCheck->transform()->position();
    struct Case {
        float dx, dy;
        bool scans;
    } cases[] = {{0, 0.74f, true}, {0, -0.74f, true}, {0, 0.76f, false},
                 {2.95f, 0, true}, {-2.95f, 0, true}, {3.05f, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dx " << c.dx << " dy " << c.dy);
        m->machineScan->transform()->setPosition({spot.x + 20, spot.y, spot.z});
        RunFrames(1);
        ASSERT_EQ(m->part->fill, 0.0f);
        m->machineScan->transform()->setPosition({spot.x + c.dx, spot.y + c.dy, spot.z});
        RunSeconds(1.0);
        if (c.scans)
            EXPECT_NEAR(m->part->fill, 0.3f, 0.01f);
        else
            EXPECT_EQ(m->part->fill, 0.0f);
    }
}

}  // namespace
