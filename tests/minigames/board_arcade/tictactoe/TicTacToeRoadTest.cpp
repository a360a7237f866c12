#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"
#include "core/kits/ScreenAds.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UILoseNormal.h"
#include "core/ui/UiController.h"
#include "core/utilities/level/LevelControl.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "hub/chooser/ItemChooseLevel.h"
#include "minigames/board_arcade/tictactoe/GameManager.h"
#include "minigames/board_arcade/tictactoe/TicTacToeSceneBuilder.h"
#include "minigames/board_arcade/tictactoe/Tile.h"
#include "services/ads/PelicanAdManager.h"
#include "tests/support/SdkOutput.h"
#include "tests/support/game/MasterSceneFixture.h"

namespace ttt = TicTacToe::SamoLD;

namespace {

class TicTacToeRoadTest : public testsupport::MasterSceneTest {
protected:
    void SetUp() override {
        MasterSceneTest::SetUp();
        // Interstitial requests are recorded, then go on to the ad facade as usual.
        ScreenAds::SetSink({[this](ScreenAds::Kind, const std::string& placement) {
                                placements_.push_back(placement);
                                Pelican::PelicanAdManager::ShowInterstitial(placement);
                            },
                            {}});
    }
    void TearDown() override {
        ScreenAds::ResetSink();
        MasterSceneTest::TearDown();
    }

    // The analytics events the backend wrote to its JSON-lines file, by name.
    std::vector<std::string> BackendEvents() {
        std::vector<std::string> names;
        for (const auto& r : testsupport::BackendEvents(dataFolder())) names.push_back(r.value("name", ""));
        return names;
    }
    static int Count(const std::vector<std::string>& names, const std::string& name) {
        int n = 0;
        for (const auto& s : names) n += s == name ? 1 : 0;
        return n;
    }

    std::vector<std::string> placements_;
};

TEST_F(TicTacToeRoadTest, FromTheHubTileThroughAWonGameBackToTheHub) {
    StartApp();
    ASSERT_NE(GM(), nullptr);
    ASSERT_TRUE(Ui()->uiChooseLevel->IsShow());
    engine::UiDriver driver(E());

    // The hub tile of the minigame, scrolled into view and clicked as the player would.
    engine::RecyclingListView* list = Ui()->uiChooseLevel->enhancedScroller.get();
    ASSERT_NE(list, nullptr);
    // Tiles are named after their minigame; the list is scrolled until a click on the tile reaches it (the
    // row may sit under the list's edge).
    const std::string tileName = Pelican::ItemChooseLevel::NameOf(LEVEL_NAME::LVL_TIC_TAC_TOE);
    bool reachable = false;
    for (int row = 0; row < GM()->scrollerRowCount + 2 && !reachable; ++row) {
        list->JumpToDataIndex(row);
        RunFrames(2);
        reachable = driver.IsClickable(tileName);
    }
    ASSERT_TRUE(reachable);
    ASSERT_TRUE(driver.Click(tileName));
    RunSeconds(2.0);
    ASSERT_EQ(E().scenes().sceneCount(), 2);
    EXPECT_EQ(E().scenes().GetSceneAt(1)->name(), "Minigame_LVL_TIC_TAC_TOE");
    ttt::GameManager* gm = ttt::GameManager::instance.get();
    ASSERT_NE(gm, nullptr);

    // Against the computer at the middle level; the person plays X and moves first.
    ASSERT_TRUE(driver.Click("TicTacToeCanvas/MenuPopup/Panel/BtnPVE"));
    ASSERT_TRUE(driver.Click("TicTacToeCanvas/DifficultyMenu/Panel/BtnMedium"));
    RunFrames(2);
    ASSERT_TRUE(gm->HasBoard());
    EXPECT_EQ(Count(BackendEvents(), "corvid_level_start"), 1);

    // The middle level wins, blocks, or else takes the first free cell: this line forks it.
    const std::pair<int, int> moves[] = {{0, 0}, {1, 1}, {1, 0}, {2, 0}};
    const std::pair<int, int> replies[] = {{0, 1}, {2, 2}, {1, 2}};
    for (size_t i = 0; i < 4; ++i) {
        auto [r, c] = moves[i];
        ASSERT_TRUE(driver.Click("GridController/Tile_" + std::to_string(r) + "_" + std::to_string(c))) << i;
        EXPECT_EQ(gm->TileAt(r, c)->State(), ttt::TileState::X_State) << i;
        if (i == 3) break;
        RunSeconds(0.7);  // the computer's reply lands 0.5 s later
        auto [ar, ac] = replies[i];
        EXPECT_EQ(gm->TileAt(ar, ac)->State(), ttt::TileState::O_State) << i;
    }

    // The win screen comes 2 s after the winning move.
    RunSeconds(1.5);
    EXPECT_FALSE(gm->winUI->IsShow());
    RunSeconds(1.0);
    ASSERT_TRUE(gm->winUI->IsShow());
    EXPECT_TRUE(driver.IsVisible("TicTacToeCanvas/UIGameWin/Panel/BtnHome"));
    std::vector<std::string> events = BackendEvents();
    EXPECT_EQ(Count(events, "corvid_level_start"), 1);
    EXPECT_EQ(Count(events, "corvid_level_win"), 1);
    EXPECT_EQ(E().prefs().GetInt(ttt::TicTacToeSceneBuilder::kLevelKey, 0), 1);

    // Home: the interstitial placement named after the minigame, the scene unloaded, the hub again.
    RunSeconds(0.5);
    // The click unloads the scene, the button with it, before the driver looks back at it: its effect is
    // what counts.
    driver.Click("TicTacToeCanvas/UIGameWin/Panel/BtnHome");
    ASSERT_FALSE(placements_.empty());
    EXPECT_EQ(placements_.back(), "it_w_home_LVL_TIC_TAC_TOE");
    RunSeconds(1.5);
    EXPECT_EQ(E().scenes().sceneCount(), 1);
    EXPECT_TRUE(Ui()->uiChooseLevel->IsShow());
    EXPECT_EQ(ttt::GameManager::instance.get(), nullptr);
    // The finished game sends no quit on the way out, and the progress stays saved.
    EXPECT_EQ(Count(BackendEvents(), "corvid_level_lose"), 0);
    EXPECT_EQ(E().prefs().GetInt(ttt::TicTacToeSceneBuilder::kLevelKey, 0), 1);
    EXPECT_TRUE(Store()->IsFireEventPlayedMinigames(LEVEL_NAME::LVL_TIC_TAC_TOE));
    ASSERT_NE(GM()->mainCamera, nullptr);
    EXPECT_TRUE(GM()->mainCamera->gameObject()->activeSelf());

    // The next run of the app opens the minigame at its next level, without the first-play hand.
    RestartApp();
    StartApp();
    ASSERT_NE(GM(), nullptr);
    GM()->LoadAddressbleLevel(static_cast<int>(LEVEL_NAME::LVL_TIC_TAC_TOE));
    RunSeconds(2.0);
    ttt::GameManager* again = ttt::GameManager::instance.get();
    ASSERT_NE(again, nullptr);
    ASSERT_NE(again->levelControl, nullptr);
    EXPECT_EQ(again->levelControl->levelNow, 1);
    EXPECT_EQ(again->levelControl->levelText->text(), "LEVEL 2");
    EXPECT_FALSE(again->tutTaps.front()->activeSelf());
}

TEST_F(TicTacToeRoadTest, FromTheHubTileThroughALostGameBackToTheHub) {
    StartApp();
    ASSERT_NE(GM(), nullptr);
    engine::UiDriver driver(E());
    ASSERT_TRUE(ClickHubTile(driver, LEVEL_NAME::LVL_TIC_TAC_TOE));
    RunSeconds(2.0);
    ttt::GameManager* gm = ttt::GameManager::instance.get();
    ASSERT_NE(gm, nullptr);
    ASSERT_TRUE(driver.Click("TicTacToeCanvas/MenuPopup/Panel/BtnPVE"));
    ASSERT_TRUE(driver.Click("TicTacToeCanvas/DifficultyMenu/Panel/BtnMedium"));
    RunFrames(2);

    // The middle level takes the first free cell, then blocks the diagonal, and its column is left open.
    const std::pair<int, int> moves[] = {{0, 0}, {2, 2}, {1, 0}};
    const std::pair<int, int> replies[] = {{0, 1}, {1, 1}, {2, 1}};
    for (size_t i = 0; i < 3; ++i) {
        auto [r, c] = moves[i];
        ASSERT_TRUE(driver.Click("GridController/Tile_" + std::to_string(r) + "_" + std::to_string(c))) << i;
        RunSeconds(0.7);
        auto [ar, ac] = replies[i];
        EXPECT_EQ(gm->TileAt(ar, ac)->State(), ttt::TileState::O_State) << i;
    }

    // The computer's column: the lose screen 2 s later, a loss to the computer, no level raised.
    RunSeconds(1.0);
    EXPECT_FALSE(gm->loseUI->gameObject()->activeInHierarchy());
    RunSeconds(1.5);
    ASSERT_TRUE(gm->loseUI->gameObject()->activeInHierarchy());
    EXPECT_FALSE(gm->winUI->IsShow());
    std::vector<nlohmann::json> loses = testsupport::BackendEvents(dataFolder(), "corvid_level_lose");
    ASSERT_EQ(loses.size(), 1u);
    EXPECT_EQ(loses[0]["params"]["level"], 1);
    EXPECT_EQ(loses[0]["params"]["reason"], "lose_to_bot");
    EXPECT_EQ(loses[0]["params"]["mode_play"], "lvl_tic_tac_toe");
    EXPECT_EQ(Count(BackendEvents(), "corvid_level_win"), 0);
    EXPECT_EQ(E().prefs().GetInt(ttt::TicTacToeSceneBuilder::kLevelKey, 0), 0);

    // Home from the lose screen: the scene goes, the hub comes back, and no quit follows the loss.
    driver.Click("TicTacToeCanvas/UILoseNormal/Panel/BtnNoThanks");
    RunSeconds(1.5);
    EXPECT_EQ(E().scenes().sceneCount(), 1);
    EXPECT_TRUE(Ui()->uiChooseLevel->IsShow());
    EXPECT_EQ(ttt::GameManager::instance.get(), nullptr);
    EXPECT_EQ(testsupport::BackendEvents(dataFolder(), "corvid_level_lose").size(), 1u);

    // The next run opens the same first level, with the first-play hand still on the board.
    RestartApp();
    StartApp();
    engine::UiDriver again(E());
    ASSERT_TRUE(ClickHubTile(again, LEVEL_NAME::LVL_TIC_TAC_TOE));
    RunSeconds(2.0);
    ttt::GameManager* next = ttt::GameManager::instance.get();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->levelControl->levelNow, 0);
    EXPECT_EQ(next->levelControl->levelText->text(), "LEVEL 1");
    EXPECT_TRUE(next->tutTaps.front()->activeSelf());
}

}  // namespace
