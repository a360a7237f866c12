// Ways out of a minigame as the player takes them in the desktop window: the back key takes one step back
// wherever the player is, nothing traps them, and the hub they come back to works and is where they left it.
#include <string>
#include <vector>

#include "core/LevelName.h"
#include "core/data/PlayerDataManager.h"
#include "core/ui/BackButton.h"
#include "core/ui/EndScreenKit.h"
#include "core/ui/UICanvas.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UIChooseSkinAll.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UiController.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiDriver.h"
#include "hub/currency/CurrencyManager.h"
#include "minigames/brainrot_voice/merge/FruitsManager.h"
#include "minigames/jigsaw_prediction/jigsaw/JigsawScreens.h"
#include "minigames/jigsaw_prediction/jigsaw/UiBrain.h"
#include "minigames/makeup/flappy/FlappySceneBuilder.h"
#include "minigames/pets_music/face_puzzle/FacePuzzleManager.h"
#include "minigames/soccer/hub/SimpleLevelMenuManager.h"
#include "tests/app/desktop/DesktopPlayerFixture.h"

namespace {

constexpr int kShards = 8;

class WayOutTest : public testsupport::DesktopPlayerTest {
protected:
    // Presses the back key until the hub is back (at most `max` presses); the number it took, or -1.
    int PressesToHub(int max) {
        for (int press = 1; press <= max; ++press) {
            Escape();
            if (RunUntil([this] { return AtHub(); }, 3.0)) return press;
        }
        return -1;
    }
    int Unnamed(const std::string& word) {
        const auto& words = GM()->listUnnamed;
        for (size_t i = 0; i < words.size(); ++i)
            if (words[i] == word) return kLevelNameCount + static_cast<int>(i);
        return -1;
    }
    static int Of(LEVEL_NAME level) { return static_cast<int>(level); }
    bool Click(const std::string& path) { return engine::UiDriver(E()).Click(path); }
    bool Visible(const std::string& path) { return engine::UiDriver(E()).IsVisible(path); }
};

class EveryMinigameWayOut : public WayOutTest, public ::testing::WithParamInterface<int> {};

// From a minigame's first screen the back key leads home (its first press may close a popup the game
// opens with), and from its win screen one press does; the app itself never ends.
TEST_P(EveryMinigameWayOut, TheBackKeyLeadsHomeFromTheFirstScreenAndInOnePressFromTheWinScreen) {
    const int count = static_cast<int>(GM()->listLevels.size());
    // The rate prompt of the fourth win (a popup the back key closes first) has a test of its own.
    E().prefs().SetInt(Pelican::PlayerDataManager::ShowRateKey, 1);
    for (int index = GetParam(); index < count; index += kShards) {
        std::string scene = SceneOf(index);
        if (scene.empty()) continue;
        ASSERT_TRUE(Open(index)) << scene;
        Run(1.0);
        EXPECT_LE(PressesToHub(2), 2) << scene << ": the back key does not lead home";
        ASSERT_TRUE(RunUntil([this] { return AtHub(); }, 5.0)) << scene;
        ASSERT_TRUE(app_->Step(1.0 / 60.0)) << scene << ": the back key ended the app";

        ASSERT_TRUE(Open(index)) << scene;
        Run(1.0);
        engine::Scene* own = E().scenes().GetSceneByName(scene);
        UIGameWin* win = nullptr;
        for (UIGameWin* w : E().FindObjectsOfType<UIGameWin>(true))
            if (w->gameObject()->scene() == own) win = w;
        if (win) {
            win->Show(true, true);
            Run(1.0);
            EXPECT_EQ(PressesToHub(1), 1) << scene << ": the win screen takes more than one press";
        }
        if (!AtHub()) GM()->LoadHome();
        ASSERT_TRUE(RunUntil([this] { return AtHub(); }, 5.0)) << scene;
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, EveryMinigameWayOut, ::testing::Range(0, kShards));

TEST_F(WayOutTest, OnePressLeavesTheEndScreensOfAnimalVoiceSoccerTheMergeGameAndTheJigsaw) {
    // Animal voice played to its win: the in-game row stays under the win screen.
    ASSERT_TRUE(Open(Of(LEVEL_NAME::LVL_ANIMAL_VOICE)));
    ASSERT_TRUE(Click("AnimalVoiceCanvas/Lobby/BtnPlay"));
    ASSERT_TRUE(RunUntil([this] { return Visible("AnimalVoiceCanvas/Screens/UIGameWin/BtnHome"); }, 30.0));
    Run(0.5);
    EXPECT_EQ(PressesToHub(1), 1) << "animal voice";
    ASSERT_TRUE(RunUntil([this] { return AtHub(); }, 5.0));

    // A soccer campaign level won with a kick.
    ASSERT_TRUE(Open(Of(LEVEL_NAME::LVL_SOCCER_WC)));
    ASSERT_TRUE(Click("SoccerCanvas/MainMenu/BtnCampaign"));
    Run(3.0);
    auto* soccer = SimpleLevelMenuManager::Instance();
    ASSERT_NE(soccer, nullptr);
    if (soccer->IsChooseSkin) {
        soccer->uiChooseSkinObject->Show(false, false);
        soccer->uiChooseSkinObject->ActionNoThank();
    }
    Run(0.5);
    ASSERT_TRUE(Click("SoccerCanvas/UiChooseTeam/Panel/BtnNoThanks"));
    Run(0.6);
    engine::UiDriver(E()).DragScreen({540, 900}, {60, 660}, 8);
    ASSERT_TRUE(RunUntil([this] { return Visible("SoccerCanvas/Screens/UIGameWin/BtnHome"); }, 10.0));
    Run(0.5);
    EXPECT_EQ(PressesToHub(1), 1) << "soccer";
    ASSERT_TRUE(RunUntil([this] { return AtHub(); }, 5.0));

    // The brainrot merge game over: its score screen over the board.
    ASSERT_TRUE(Open(Of(LEVEL_NAME::LVL_BRAINROT_MERGE)));
    Run(1.0);
    ASSERT_NE(Minigame::MergeBrainrot::FruitsManager::Ins.get(), nullptr);
    Minigame::MergeBrainrot::FruitsManager::Ins->LoseGame();
    Run(2.0);
    EXPECT_EQ(PressesToHub(1), 1) << "brainrot merge";
    ASSERT_TRUE(RunUntil([this] { return AtHub(); }, 5.0));

    // A jigsaw picture put together: the in-game bar and the tutorial stay under the win screen.
    ASSERT_TRUE(Open(Of(LEVEL_NAME::LVL_TESSARINE)));
    Run(2.0);
    auto* brain = Minigame::Tessarine::UiBrain::Instance();
    ASSERT_NE(brain, nullptr);
    if (brain->uiMainMenu && brain->uiMainMenu->IsShow()) {
        TapAt(RectOf(brain->uiMainMenu->btnPlay->gameObject()).center());
        Run(2.0);
    }
    Minigame::Tessarine::UiBrain::Instance()->ShowPanelWin();
    Run(2.5);
    EXPECT_EQ(PressesToHub(1), 1) << "jigsaw";
}

TEST_F(WayOutTest, LudosFirstScreenIsLeftInOnePressAndAfterALevelUpInLudoTheHubTakesTaps) {
    ASSERT_TRUE(Open(Of(LEVEL_NAME::LVL_LUDO)));
    Run(1.0);
    EXPECT_EQ(PressesToHub(1), 1) << "ludo's seat menu";
    ASSERT_TRUE(RunUntil([this] { return AtHub(); }, 5.0));

    // A long game of ludo: its play time brings level-ups with a reward. None of it comes over the board.
    ASSERT_TRUE(Open(Of(LEVEL_NAME::LVL_LUDO)));
    Run(1.0);
    auto* currency = Quillo::Minigame::LobbyDecoration::CurrencyManager::Instance();
    ASSERT_NE(currency, nullptr);
    currency->AddExpToLeftSide(250.0f);
    Run(4.0);
    EXPECT_FALSE(Visible("Canvas/UiDisplayLevelReward")) << "a level-up popup over the board";
    EXPECT_EQ(PressesToHub(1), 1) << "the back key is taken by something the player cannot see";
    // Back in the hub the bar plays the level-ups: the gift shows, a tap closes it, and the list works.
    ASSERT_TRUE(RunUntil([this] { return Visible("Canvas/UiDisplayLevelReward/BtnTapToClose"); }, 6.0));
    for (int gift = 0; gift < 4 && Visible("Canvas/UiDisplayLevelReward"); ++gift) {
        Run(3.0);
        TapAt({540, 960});
        Run(2.0);
    }
    ASSERT_TRUE(RunUntil([this] { return !app_->HubTiles().empty(); }, 8.0)) << "hub tiles none";
    auto tiles = app_->HubTiles();
    TapAt(tiles.front().centre);
    EXPECT_TRUE(RunUntil([this] { return E().scenes().sceneCount() == 2 && !GM()->IsLevelLoading(); }, 10.0))
        << "a tap on " << tiles.front().path << " opens nothing";
}

TEST_F(WayOutTest, TheRatePopupClosesOnTheBackKeyAndGoesWithItsMinigame) {
    E().prefs().SetInt(Pelican::PlayerDataManager::ShowRateKey, 0);
    E().prefs().SetInt("winNormal", 3);
    ASSERT_TRUE(Open(Of(LEVEL_NAME::LVL_TIC_TAC_TOE)));
    UIGameWin* win = E().FindObjectOfType<UIGameWin>(true);
    ASSERT_NE(win, nullptr);
    win->Show(true, true);
    ASSERT_TRUE(RunUntil([] { return EndScreenKit::IsRatePopupShowing(); }, 2.0));
    Escape();
    Run(0.5);
    EXPECT_FALSE(EndScreenKit::IsRatePopupShowing()) << "the back key left the rate popup open";
    EXPECT_TRUE(win->IsShow()) << "one press closed more than the popup";
    EXPECT_EQ(PressesToHub(1), 1);

    // Shown again and left open, it does not follow the player into the hub.
    E().prefs().SetInt(Pelican::PlayerDataManager::ShowRateKey, 0);
    E().prefs().SetInt("winNormal", 3);
    ASSERT_TRUE(Open(Of(LEVEL_NAME::LVL_TIC_TAC_TOE)));
    win = E().FindObjectOfType<UIGameWin>(true);
    win->Show(true, true);
    ASSERT_TRUE(RunUntil([] { return EndScreenKit::IsRatePopupShowing(); }, 2.0));
    win->OnClickHome();
    ASSERT_TRUE(RunUntil([this] { return AtHub(); }, 5.0));
    Run(0.5);
    EXPECT_FALSE(EndScreenKit::IsRatePopupShowing()) << "the rate popup followed the player into the hub";
    EXPECT_FALSE(app_->HubTiles().empty());
}

TEST_F(WayOutTest, TheBackKeyInTheFlappyFragmentAndTheFacePuzzleGoesHome) {
    ASSERT_TRUE(Open(Unnamed(Flappy::FlappySceneBuilder::kWord)));
    Run(1.0);
    EXPECT_EQ(PressesToHub(1), 1) << "flappy";
    EXPECT_TRUE(app_->Step(1.0 / 60.0)) << "the back key ended the app";

    ASSERT_TRUE(Open(Unnamed(Minigame::KirPA::FacePuzzleManager::kWord)));
    Run(0.5);
    ASSERT_TRUE(Click("FacePuzzleCanvas/Screens/ModeSelect/BtnClassic"));
    Run(1.0);
    EXPECT_EQ(PressesToHub(1), 1) << "face puzzle in play";
    ASSERT_TRUE(Open(Unnamed(Minigame::KirPA::FacePuzzleManager::kWord)));
    Run(0.5);
    EXPECT_TRUE(Visible("Canvas/UIInGameNormal/BtnHome")) << "the mode chooser has the bar's way home";
    EXPECT_EQ(PressesToHub(1), 1) << "face puzzle's mode chooser";
}

// A load asked for directly (not through a tile) puts the hub list away too, and the list a player comes
// back to sits where they left it.
TEST_F(WayOutTest, AMinigameIsNeverPlayedOverTheHubListAndTheListComesBackWhereItWas) {
    ASSERT_TRUE(Open(Of(LEVEL_NAME::LVL_TIC_TAC_TOE)));
    EXPECT_FALSE(E().Find("Canvas/UIChooseLevel")) << "the hub list stays up under the minigame";
    GM()->LoadHome();
    ASSERT_TRUE(RunUntil([this] { return AtHub(); }, 5.0));
    Run(1.0);

    auto* scroll = E().Find("Canvas/UIChooseLevel/Scroll")->GetComponent<engine::ScrollRect>();
    auto* list = E().Find("Canvas/UIChooseLevel/Scroll")->GetComponent<engine::RecyclingListView>();
    ASSERT_TRUE(scroll && list);
    list->setScrollPosition(1400.0f);
    Run(1.0);
    float left = list->scrollPosition();
    ASSERT_GT(left, 1000.0f);
    auto tiles = app_->HubTiles();
    ASSERT_FALSE(tiles.empty());
    TapAt(tiles.front().centre);
    ASSERT_TRUE(RunUntil([this] { return E().scenes().sceneCount() == 2 && !GM()->IsLevelLoading(); }, 10.0));
    Run(1.0);
    EXPECT_GT(PressesToHub(2), 0);
    Run(1.0);
    EXPECT_NEAR(list->scrollPosition(), left, 1.0f) << "the hub list jumped";
}

}  // namespace
