#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"
#include "core/kits/ScreenAds.h"
#include "core/ui/PopUpUnlockLevel.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UIGameWin.h"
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
#include "hub/level/UiDisplayLevelReward.h"
#include "hub/level/UiTopLeftSide.h"
#include "hub/top/UiTop.h"
#include "minigames/board_arcade/ludo/GameManager.h"
#include "minigames/board_arcade/ludo/PlayerPice.h"
#include "minigames/board_arcade/ludo/RolingDice.h"
#include "services/ads/PelicanAdManager.h"
#include "tests/support/game/HubRoadFixture.h"

namespace ld = Ludo::SamoLD;

namespace {

class LudoRoadTest : public testsupport::HubRoadTest {
protected:
    // Runs until the shared win screen is up, at most `seconds` of game time. Every minute of play earns
    // experience: a level-up popup is closed with a tap once it takes one, as the player would.
    bool PlayUntilTheWinScreen(engine::UiDriver& driver, ld::GameManager* gm, double seconds) {
        auto* levelUp = Ui()->UiTop->UiTopLeftSide->UiDisplayLevelReward.get();
        for (double t = 0; t < seconds; t += 0.25) {
            RunSeconds(0.25);
            if (levelUp && levelUp->IsShow() && levelUp->btnTapToClose->interactable())
                ClickObject(driver, levelUp->btnTapToClose->gameObject());
            if (gm->winUI && gm->winUI->IsShow()) return true;
        }
        return false;
    }
};

TEST_F(LudoRoadTest, TwoComputerSeatsChosenOnTheMenuPlayToTheRankingAndTheWinScreen) {
    StartApp();
    ASSERT_NE(GM(), nullptr);
    E().random().Seed(7);
    engine::UiDriver driver(E());
    ASSERT_TRUE(ClickHubTile(driver, LEVEL_NAME::LVL_LUDO));
    RunFrames(2);
    ASSERT_TRUE(UnlockByVideos(driver, 5));
    RunSeconds(2.0);
    ASSERT_EQ(E().scenes().sceneCount(), 2);
    EXPECT_EQ(E().scenes().GetSceneAt(1)->name(), "Minigame_LVL_LUDO");
    ld::GameManager* gm = ld::GameManager::instance.get();
    ASSERT_NE(gm, nullptr);
    EXPECT_FALSE(GM()->mainCamera->gameObject()->activeSelf());
    const std::string seats = "LudoCanvas/MenuPanel/Panel/Seat";
    auto label = [&](const char* colour) {
        return driver.Find(seats + colour + "/Text")->GetComponent<engine::Text>()->text();
    };
    EXPECT_EQ(label("Green"), "Player");
    EXPECT_EQ(label("Red"), "Computer");

    // Seats cycle person, computer, nobody; with one seat taken the game cannot start.
    ASSERT_TRUE(driver.Click(seats + "Blue"));
    ASSERT_TRUE(driver.Click(seats + "Yellow"));
    ASSERT_TRUE(driver.Click(seats + "Red"));
    RunFrames(2);
    EXPECT_EQ(label("Blue"), "None");
    EXPECT_EQ(label("Red"), "None");
    EXPECT_FALSE(
        driver.Find("LudoCanvas/MenuPanel/Panel/BtnStart")->GetComponent<engine::Button>()->interactable());
    ASSERT_TRUE(driver.Click(seats + "Red"));
    ASSERT_TRUE(driver.Click(seats + "Red"));
    ASSERT_TRUE(driver.Click(seats + "Green"));
    RunFrames(2);
    EXPECT_EQ(label("Red"), "Computer");
    EXPECT_EQ(label("Green"), "Computer");
    EXPECT_TRUE(
        driver.Find("LudoCanvas/MenuPanel/Panel/BtnStart")->GetComponent<engine::Button>()->interactable());

    ASSERT_TRUE(driver.Click("LudoCanvas/MenuPanel/Panel/BtnStart"));
    RunFrames(2);
    EXPECT_EQ(Count("corvid_level_start"), 1);
    EXPECT_FALSE(gm->homeObjects[2]->activeSelf());
    EXPECT_TRUE(gm->homeObjects[1]->activeSelf());

    // The two computer seats play on their own: the first to bring all four pieces home is first, the
    // other takes second place at once, the ranking shows and the win screen follows.
    ASSERT_TRUE(PlayUntilTheWinScreen(driver, gm, 3000.0));
    EXPECT_EQ(gm->rankComplete, 2);
    EXPECT_TRUE(gm->isEndGame);
    EXPECT_TRUE(driver.IsVisible("LudoCanvas/WinPopup/Panel/Rank1"));
    EXPECT_TRUE(driver.IsVisible("LudoCanvas/WinPopup/Panel/Rank2"));
    EXPECT_FALSE(driver.IsVisible("LudoCanvas/WinPopup/Panel/Rank3"));
    int finished = gm->greenCompletePlayer == 4 ? 0 : 1;
    EXPECT_EQ(finished == 0 ? gm->greenCompletePlayer : gm->redCompletePlayer, 4);
    // Blue and yellow never had a turn.
    EXPECT_EQ(gm->blueOutPlayer + gm->yellowOutPlayer, 0);
    EXPECT_EQ(Count("corvid_level_win"), 1);

    // The click unloads the scene, the button with it: its effect is what counts.
    RunSeconds(0.5);
    ClickObject(driver, gm->winUI->btnHome->gameObject());
    ASSERT_FALSE(placements_.empty());
    EXPECT_EQ(placements_.back(), "it_w_home_LVL_LUDO");
    RunSeconds(2.0);
    EXPECT_EQ(E().scenes().sceneCount(), 1);
    EXPECT_TRUE(GM()->mainCamera->gameObject()->activeSelf());
    // A finished game leaves without a quit.
    EXPECT_TRUE(Quits().empty());

    // The played minigame and the win stay in the saved game.
    RestartApp();
    StartApp();
    EXPECT_EQ(E().prefs().GetInt("winNormal", 0), 1);
    EXPECT_TRUE(Store()->IsFireEventPlayedMinigames(LEVEL_NAME::LVL_LUDO));
}

}  // namespace
