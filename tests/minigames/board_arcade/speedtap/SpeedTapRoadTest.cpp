/*
 * Plays the speed tap game through the whole app: in from the hub, a win at fifty taps, back home,
 * then a second visit after a restart that is lost to the walls. It is one long test because the
 * second visit depends on what the first one stored, so the steps must keep their order. Live
 * state is read from the game manager, while totals, progress and reported events are read from
 * the preferences and the analytics log.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"
#include "core/kits/ScreenAds.h"
#include "core/ui/PopUpUnlockLevel.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UILoseHighscore.h"
#include "core/ui/UiController.h"
#include "core/ui/UiRevive.h"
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
#include "minigames/board_arcade/speedtap/GameManager.h"
#include "services/ads/PelicanAdManager.h"
#include "tests/support/game/HubRoadFixture.h"

namespace st = SpeedTap::SamoLD;

namespace {

class SpeedTapRoadTest : public testsupport::HubRoadTest {
protected:
    // A tap on the field, where no UI lies.
    void Tap(engine::UiDriver& driver, int times) {
        for (int i = 0; i < times; ++i) {
            // Each click gets a frame of its own, so that it is taken as a separate tap.
            driver.ClickAt({540.0f, 700.0f});
            RunFrames(1);
        }
    }
};

TEST_F(SpeedTapRoadTest, FromTheHubTileAWonGameThenALossToTheWallsWithTheTotalScoreKept) {
    StartApp();
    ASSERT_NE(GM(), nullptr);
    engine::UiDriver driver(E());
    ASSERT_TRUE(ClickHubTile(driver, LEVEL_NAME::LVL_SPEED_TAPPING));
    RunSeconds(2.0);
    // The first scene stays loaded beneath the minigame, which is why there are two here and one
    // again after leaving.
    ASSERT_EQ(E().scenes().sceneCount(), 2);
    EXPECT_EQ(E().scenes().GetSceneAt(1)->name(), "Minigame_LVL_SPEED_TAPPING");
    st::GameManager* gm = st::GameManager::instance.get();
    ASSERT_NE(gm, nullptr);
    EXPECT_EQ(driver.Find("SpeedTapCanvas/MenuPopup/Panel/TotalScore")->GetComponent<engine::Text>()->text(),
              "Total Score\n0");

    // Taps before the start do not count.
    Tap(driver, 1);
    EXPECT_EQ(gm->scoreCurrent, 0);
    ASSERT_TRUE(driver.Click("SpeedTapCanvas/MenuPopup/Panel/BtnStart"));
    RunFrames(2);
    EXPECT_EQ(Count("corvid_level_start"), 1);

    // Targets 10, 25 and 50: each reached target sends the walls back with a longer run; the 50th tap wins.
    RunSeconds(3.0);
    // The walls must have come in past 0.05 first, or finding them below it after the tenth tap
    // would prove nothing.
    EXPECT_GT(gm->wallStatePos, 0.05f);
    Tap(driver, 10);
    EXPECT_EQ(gm->difficultyCurrent, 1);
    EXPECT_FLOAT_EQ(gm->moveDurationTime, 60.0f);
    RunSeconds(0.3);
    EXPECT_LT(gm->wallStatePos, 0.05f);
    // These make 10 + 40 = 50 taps and pass the target of 25 on the way.
    Tap(driver, 40);
    EXPECT_EQ(gm->scoreCurrent, 50);
    EXPECT_EQ(gm->gameStateCurrent, st::GameState::Win);
    RunSeconds(2.1);
    ASSERT_TRUE(driver.IsVisible("SpeedTapCanvas/Screens/UIGameWin/BtnHome"));
    EXPECT_EQ(Count("corvid_level_win"), 1);
    EXPECT_EQ(E().prefs().GetInt("SpeedTapLevel", 0), 1);

    // Leaving from the win screen adds the game's taps to the total once.
    driver.Click("SpeedTapCanvas/Screens/UIGameWin/BtnHome");
    RunSeconds(1.5);
    EXPECT_EQ(E().scenes().sceneCount(), 1);
    EXPECT_TRUE(GM()->mainCamera->gameObject()->activeSelf());
    EXPECT_EQ(E().prefs().GetInt("TotalScore", 0), 50);

    // The next visit shows the total and plays the next block-skin set; untouched, the walls close in.
    RestartApp();
    StartApp();
    // The restart ends the objects of the first visit, so both the driver and the game manager
    // pointer are taken anew.
    engine::UiDriver next(E());
    ASSERT_TRUE(ClickHubTile(next, LEVEL_NAME::LVL_SPEED_TAPPING));
    RunSeconds(2.0);
    gm = st::GameManager::instance.get();
    ASSERT_NE(gm, nullptr);
    EXPECT_EQ(gm->difficultyBlocksCurrent, 1);
    EXPECT_EQ(next.Find("SpeedTapCanvas/MenuPopup/Panel/TotalScore")->GetComponent<engine::Text>()->text(),
              "Total Score\n50");
    ASSERT_TRUE(next.Click("SpeedTapCanvas/MenuPopup/Panel/BtnStart"));
    RunFrames(2);
    // Three taps stay below the first target of 10, so they do not send the walls back.
    Tap(next, 3);
    EXPECT_EQ(gm->scoreCurrent, 3);
    RunSeconds(29.0);
    EXPECT_EQ(gm->gameStateCurrent, st::GameState::Lose);
    RunSeconds(2.1);
    ASSERT_TRUE(next.IsVisible("SpeedTapCanvas/Screens/UILoseNormal/BtnNoThanks"));
    int loses = 0;
    // Reading the name with a default passes over events that have none instead of throwing.
    for (const auto& e : BackendEvents())
        if (e.value("name", "") == "corvid_level_lose") {
            ++loses;
            EXPECT_EQ(e["params"].value("reason", ""), "time_out");
            EXPECT_EQ(e["params"].value("level", 0), 2);
        }
    // The checks inside the loop run only for a lose event, so this count also proves that they
    // ran, and that the loss was reported once.
    EXPECT_EQ(loses, 1);
    next.Click("SpeedTapCanvas/Screens/UILoseNormal/BtnNoThanks");
    RunSeconds(1.5);
    // Taps of a lost game count as well: 50 from the first visit and 3 from this one.
    EXPECT_EQ(E().prefs().GetInt("TotalScore", 0), 53);
}

}  // namespace
