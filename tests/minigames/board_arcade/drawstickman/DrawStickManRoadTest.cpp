/*
 * Walks one player's road through the rope puzzle, from the hub tile to a restart of the app. It
 * wins the first level, loses the second, goes home, restarts and skips to the third. On the way
 * it checks the label, the analytics events, the stored level and which scene and camera are
 * active. The steps depend on each other: the level stored by the win is what the replay, the
 * restart and the skip build on.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/game/GameManager.h"
#include "core/kits/ScreenAds.h"
#include "core/ui/PopUpUnlockLevel.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UILoseNormal.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/sdk/platform/SimulatedAnalyticsBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "hub/chooser/ItemChooseLevel.h"
#include "minigames/board_arcade/drawstickman/GameManager.h"
#include "minigames/board_arcade/drawstickman/LevelController.h"
#include "minigames/board_arcade/drawstickman/LevelManager.h"
#include "minigames/board_arcade/drawstickman/RopeLevel.h"
#include "services/ads/PelicanAdManager.h"
#include "tests/minigames/board_arcade/drawstickman/RopePuzzleFixture.h"

namespace ds = DrawStickMan::SamoLD;

namespace {

class DrawStickManRoadTest : public testsupport::RopePuzzleFixture {
protected:
    // Looks the label up anew on each call, so it can be used across a reload of the minigame. The
    // minigame has to be open, as the found object is used without a check.
    std::string LevelLabel(engine::UiDriver& driver) {
        return driver.Find("DrawStickManCanvas/Hud/LevelText")->GetComponent<engine::Text>()->text();
    }
};

TEST_F(DrawStickManRoadTest, FromTheHubTileAWonLevelALostOneASkipAndTheLevelKeptAfterARestart) {
    StartApp();
    ASSERT_NE(GM(), nullptr);
    engine::UiDriver driver(E());
    ASSERT_TRUE(ClickHubTile(driver, LEVEL_NAME::LVL_THIEF_PUZZLE));
    RunFrames(2);
    ASSERT_TRUE(UnlockByVideos(driver, 5));
    RunSeconds(2.0);
    // The minigame is loaded beside the hub scene, which stays at index 0.
    ASSERT_EQ(E().scenes().sceneCount(), 2);
    EXPECT_EQ(E().scenes().GetSceneAt(1)->name(), "Minigame_LVL_THIEF_PUZZLE");
    ds::GameManager* gm = ds::GameManager::Instance();
    ds::LevelManager* levels = ds::LevelManager::Instance();
    ASSERT_NE(gm, nullptr);
    EXPECT_EQ(LevelLabel(driver), "Level 1");
    EXPECT_EQ(Count("corvid_level_start"), 1);
    // The first level shows its hint from the start.
    auto* controller = levels->currentLevelInstance->GetComponent<ds::LevelController>();
    EXPECT_TRUE(controller->tutorialHint->activeSelf());
    // The hub's camera is off while the minigame is up, and is expected back on after going home.
    EXPECT_FALSE(GM()->mainCamera->gameObject()->activeSelf());

    // Dragged down to the gem and let go: the arm pulls it home and the level is won; the next level is
    // stored when the win is decided.
    const ds::RopeLevel& first = ds::RopeLevels()[0];
    DragAlong(first.solution);
    ASSERT_TRUE(RunUntil(gm->isWin, 8.0));
    EXPECT_EQ(Count("corvid_level_win"), 1);
    // The stored value counts from 0, so 1 stands for "Level 2". It is read before the win screen
    // appears, which shows that storing does not wait for it.
    EXPECT_EQ(E().prefs().GetInt(ds::GameManager::kLevelKey, 0), 1);
    // A skip asked for once the level is decided asks for no video.
    size_t before = placements_.size();
    // The click's own result is ignored: what matters is that no new ad placement is recorded.
    driver.Click("DrawStickManCanvas/Hud/ButtonUI/BtnSkip");
    EXPECT_EQ(placements_.size(), before);
    // The win screen follows the win after a delay, so time is run before looking for it.
    RunSeconds(2.5);
    ASSERT_TRUE(gm->winPopup->IsShow());
    EXPECT_TRUE(controller->gameWin->activeSelf());

    // The win screen's replay goes on at the stored level: level 2.
    ASSERT_TRUE(ClickObject(driver, gm->winPopup->btnReplay->gameObject()));
    RunSeconds(3.0);
    // Both managers are fetched again after the replay instead of trusting the pointers from the
    // first round.
    gm = ds::GameManager::Instance();
    levels = ds::LevelManager::Instance();
    ASSERT_NE(gm, nullptr);
    EXPECT_EQ(LevelLabel(driver), "Level 2");

    // Into the lava: lost.
    const ds::RopeLevel& second = ds::RopeLevels()[1];
    DragAlong({second.solution.front(), second.hazards.front().centre}, false);
    ASSERT_TRUE(RunUntil(gm->isLose, 3.0));
    ReleasePointer(second.hazards.front().centre);
    // Lose events are counted over the whole run, so a quit wrongly reported for the won level or
    // by the replay would fail here as well.
    int loses = 0;
    for (const auto& e : BackendEvents())
        if (e.value("name", "") == "corvid_level_lose") {
            ++loses;
            EXPECT_EQ(e["params"].value("reason", ""), "stuck_level") << e.dump();
        }
    EXPECT_EQ(loses, 1);
    RunSeconds(2.5);
    ASSERT_TRUE(gm->losePopup->gameObject()->activeInHierarchy());

    // Home from the lose screen, then back: still level 2; a skip by video moves on to level 3.
    ASSERT_TRUE(ClickObject(driver, gm->losePopup->btnNoThanks->gameObject()));
    RunSeconds(2.0);
    EXPECT_EQ(E().scenes().sceneCount(), 1);
    EXPECT_TRUE(GM()->mainCamera->gameObject()->activeSelf());

    // The pointers and the driver from before belong to the old run and are not used past this
    // point. A new driver is made on the restarted engine.
    RestartApp();
    StartApp();
    engine::UiDriver next(E());
    GM()->LoadAddressbleLevel(static_cast<int>(LEVEL_NAME::LVL_THIEF_PUZZLE));
    RunSeconds(2.0);
    // The minigame was opened directly this time, so the hub's level list has to be put away
    // before the skip button is clicked.
    Ui()->uiChooseLevel->Show(false, false);
    RunFrames(2);
    EXPECT_EQ(LevelLabel(next), "Level 2");
    ASSERT_TRUE(next.Click("DrawStickManCanvas/Hud/ButtonUI/BtnSkip"));
    // Leaves time for the video and the change of level before the label is read.
    RunSeconds(4.0);
    EXPECT_EQ(LevelLabel(next), "Level 3");
    // The skip stores progress as a win does: 2, counted from 0, is "Level 3".
    EXPECT_EQ(E().prefs().GetInt(ds::GameManager::kLevelKey, 0), 2);
}

}  // namespace
