#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/game/GameManager.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UILoseNormal.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/sdk/platform/SimulatedAnalyticsBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "minigames/board_arcade/tictactoe/AvatarInGameSetUp.h"
#include "minigames/board_arcade/tictactoe/GameManager.h"
#include "minigames/board_arcade/tictactoe/SkinChoose.h"
#include "minigames/board_arcade/tictactoe/TicTacToeSceneBuilder.h"
#include "minigames/board_arcade/tictactoe/Tile.h"
#include "tests/support/game/MasterSceneFixture.h"

namespace ttt = TicTacToe::SamoLD;

namespace {

using Moves = std::vector<std::pair<int, int>>;

constexpr const char* kMenu = "TicTacToeCanvas/MenuPopup/Panel/";

// The tic-tac-toe scene on top of the master scene, driven through its buttons and cells.
class TicTacToeFlowTest : public testsupport::MasterSceneTest {
protected:
    void SetUp() override {
        MasterSceneTest::SetUp();
        LoadMaster();
    }
    // Loads the scene as the hub tile does, closing the minigame list.
    void Open() {
        GM()->LoadAddressbleLevel(static_cast<int>(LEVEL_NAME::LVL_TIC_TAC_TOE));
        Ui()->OpenChooseLevel(false);
        GM()->CurrentMinigamePlaying = LEVEL_NAME::LVL_TIC_TAC_TOE;
        RunSeconds(1.5);
        gm = ttt::GameManager::instance.get();
        ASSERT_NE(gm, nullptr);
    }
    bool Click(const std::string& path) { return engine::UiDriver(E()).Click(path); }
    void VsComputer() {
        ASSERT_TRUE(Click(std::string(kMenu) + "BtnPVE"));
        ASSERT_TRUE(Click("TicTacToeCanvas/DifficultyMenu/Panel/BtnMedium"));
    }
    void TwoPlayers() { ASSERT_TRUE(Click(std::string(kMenu) + "BtnPVP")); }
    bool Touch(int r, int c) {
        return Click("GridController/Tile_" + std::to_string(r) + "_" + std::to_string(c));
    }
    // The person's moves; against the computer each is followed by the time its reply takes to land.
    void Play(const Moves& moves) {
        for (auto [r, c] : moves) {
            EXPECT_TRUE(Touch(r, c)) << r << "," << c;
            if (gm->AIDifficultyCurrent != ttt::AIDifficulty::None) RunSeconds(0.6);
        }
    }
    ttt::TileState At(int r, int c) { return gm->TileAt(r, c)->State(); }
    int ShownHints() {
        int n = 0;
        for (const auto& row : gm->board)
            for (const auto& t : row) n += t->IsHintShown() ? 1 : 0;
        return n;
    }
    int Events(const std::string& name) {
        engine::PlatformServices& services = E().System<engine::PlatformServices>();
        services.analytics();
        int n = 0;
        for (const auto& e : services.simulatedAnalytics()->Events()) n += e.name == name ? 1 : 0;
        return n;
    }

    ttt::GameManager* gm = nullptr;
};

TEST_F(TicTacToeFlowTest, EachResultEndsTheWayItsModeSays) {
    enum class End { WinScreen, LoseScreen, Replay };
    struct Case {
        const char* name;
        bool vsComputer;
        bool personPlaysO;
        Moves moves;
        End end;
    };
    // The middle level wins, else blocks, else takes the first free cell, so each line below is forced.
    const Case cases[] = {
        {"a draw between two people",
         false,
         false,
         {{0, 0}, {0, 1}, {0, 2}, {1, 1}, {1, 0}, {1, 2}, {2, 1}, {2, 0}, {2, 2}},
         End::WinScreen},
        {"a draw against the computer", true, false, {{1, 1}, {0, 2}, {1, 0}, {0, 1}, {2, 2}}, End::Replay},
        {"the person wins as O", true, true, {{0, 0}, {1, 1}, {1, 0}, {2, 0}}, End::WinScreen},
        {"the computer wins", true, false, {{2, 2}, {2, 1}, {1, 2}}, End::LoseScreen},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        Open();
        if (tc.personPlaysO) {
            ASSERT_TRUE(Click(std::string(kMenu) + "BtnSwitchTurn"));
        }
        if (tc.vsComputer) {
            VsComputer();
        } else {
            TwoPlayers();
        }
        int wins = Events("corvid_level_win");
        int losses = Events("corvid_level_lose");
        Play(tc.moves);
        RunSeconds(0.8);
        EXPECT_FALSE(gm->winUI->IsShow());
        EXPECT_FALSE(gm->loseUI->gameObject()->activeSelf());
        RunSeconds(1.5);
        EXPECT_EQ(gm->winUI->IsShow(), tc.end == End::WinScreen);
        EXPECT_EQ(gm->loseUI->gameObject()->activeSelf(), tc.end == End::LoseScreen);
        EXPECT_EQ(Events("corvid_level_win"), wins + (tc.end == End::WinScreen ? 1 : 0));
        EXPECT_EQ(Events("corvid_level_lose"), losses + (tc.end == End::LoseScreen ? 1 : 0));
        if (tc.end == End::Replay) {
            // The same board again, empty, and the person moves first.
            EXPECT_TRUE(gm->HasBoard());
            EXPECT_TRUE(gm->tileInstance.empty());
            EXPECT_EQ(At(1, 1), ttt::TileState::None);
            EXPECT_EQ(gm->PlayerTurnCurrent, ttt::PlayerTurn::Player_X);
            EXPECT_TRUE(Touch(0, 0));
            EXPECT_EQ(At(0, 0), ttt::TileState::X_State);
        }
        GM()->LoadHome();
        RunSeconds(1.0);
    }
}

TEST_F(TicTacToeFlowTest, UndoAgainstTheComputerTakesBackBothMovesWithItsCooldown) {
    Open();
    VsComputer();
    Play({{1, 1}, {0, 2}});  // the computer answers (0, 0) and (2, 0)
    ASSERT_EQ(gm->tileInstance.size(), 4u);
    RunSeconds(1.0);
    ASSERT_TRUE(Click("TicTacToeCanvas/InGame/BtnUndo"));
    EXPECT_EQ(At(2, 0), ttt::TileState::None);  // the computer's move at once
    EXPECT_EQ(At(0, 2), ttt::TileState::X_State);
    RunSeconds(0.4);
    EXPECT_EQ(At(0, 2), ttt::TileState::None);  // the person's 0.35 s later
    EXPECT_EQ(gm->tileInstance.size(), 2u);
    EXPECT_EQ(gm->PlayerTurnCurrent, ttt::PlayerTurn::Player_X);
    ASSERT_TRUE(Click("TicTacToeCanvas/InGame/BtnUndo"));  // inside the 1 s cool-down: ignored
    EXPECT_EQ(gm->tileInstance.size(), 2u);
    RunSeconds(0.7);
    // A move goes on as usual after the undo.
    EXPECT_TRUE(Touch(2, 2));
    EXPECT_EQ(At(2, 2), ttt::TileState::X_State);
    // While the computer's reply is on its way, undo is refused.
    ASSERT_TRUE(Click("TicTacToeCanvas/InGame/BtnUndo"));
    EXPECT_EQ(At(2, 2), ttt::TileState::X_State);
    RunSeconds(0.6);
    EXPECT_EQ(gm->tileInstance.size(), 4u);
}

TEST_F(TicTacToeFlowTest, UndoBetweenTwoPeopleHandsTheTurnBack) {
    Open();
    TwoPlayers();
    Play({{0, 0}, {1, 1}});
    RunSeconds(1.0);
    ASSERT_TRUE(Click("TicTacToeCanvas/InGame/BtnUndo"));
    RunSeconds(0.5);
    EXPECT_EQ(At(1, 1), ttt::TileState::None);
    EXPECT_EQ(gm->PlayerTurnCurrent, ttt::PlayerTurn::Player_O);
    EXPECT_TRUE(Touch(2, 2));
    EXPECT_EQ(At(2, 2), ttt::TileState::O_State);
}

TEST_F(TicTacToeFlowTest, HintMarksOneCellAndTheNextTouchClearsIt) {
    Open();
    VsComputer();
    ASSERT_TRUE(Click("TicTacToeCanvas/InGame/BtnHint"));
    ASSERT_TRUE(Click("TicTacToeCanvas/InGame/BtnHint"));  // inside its cool-down
    EXPECT_EQ(ShownHints(), 1);
    EXPECT_TRUE(gm->TileAt(0, 0)->IsHintShown());  // the strong level's pick on an empty board
    EXPECT_FALSE(gm->isHint);
    EXPECT_TRUE(Touch(1, 1));
    RunFrames(2);
    EXPECT_EQ(ShownHints(), 0);
    RunSeconds(0.6);
    EXPECT_EQ(At(0, 0), ttt::TileState::O_State);  // the computer really played, not a hint
}

// A hint is held until the next piece is placed: a press after the cool-down but before a move is ignored,
// even when an undo changed the board meanwhile, so the board never shows two marks.
TEST_F(TicTacToeFlowTest, AHintIsHeldUntilTheNextMove) {
    Open();
    TwoPlayers();
    Play({{0, 0}});
    ASSERT_TRUE(Click("TicTacToeCanvas/InGame/BtnHint"));
    RunFrames(2);
    EXPECT_TRUE(gm->TileAt(0, 1)->IsHintShown());  // o's pick next to the x, still shown after the move
    RunSeconds(1.2);
    ASSERT_TRUE(Click("TicTacToeCanvas/InGame/BtnUndo"));
    RunSeconds(1.2);
    EXPECT_EQ(At(0, 0), ttt::TileState::None);
    ASSERT_TRUE(Click("TicTacToeCanvas/InGame/BtnHint"));  // would mark x's pick on the empty board
    EXPECT_EQ(ShownHints(), 1);
    // The next move uses the hint up: its mark goes and a new press is taken.
    EXPECT_TRUE(Touch(2, 2));
    RunFrames(2);
    EXPECT_EQ(ShownHints(), 0);
    RunSeconds(1.2);
    ASSERT_TRUE(Click("TicTacToeCanvas/InGame/BtnHint"));
    EXPECT_EQ(ShownHints(), 1);
}

TEST_F(TicTacToeFlowTest, BoardSizeChooserStaysBetweenThreeAndEight) {
    Open();
    auto* text = E().Find(std::string(kMenu) + "SizeText")->GetComponent<engine::Text>();
    auto* next = E().Find(std::string(kMenu) + "BtnNext")->GetComponent<engine::Button>();
    auto* prev = E().Find(std::string(kMenu) + "BtnPrev")->GetComponent<engine::Button>();
    EXPECT_EQ(text->text(), "3 x 3");
    EXPECT_FALSE(prev->interactable());
    for (int i = 0; i < 7; ++i) Click(std::string(kMenu) + "BtnNext");
    EXPECT_EQ(text->text(), "8 x 8");
    EXPECT_FALSE(next->interactable());
    EXPECT_EQ(gm->rowGrid, 8);
    TwoPlayers();
    EXPECT_EQ(gm->board.size(), 8u);
    EXPECT_EQ(gm->winLength, 4);
    EXPECT_TRUE(Touch(7, 7));
    EXPECT_EQ(At(7, 7), ttt::TileState::X_State);
}

TEST_F(TicTacToeFlowTest, LeavingSendsAQuitOnlyFromAGameUnderWay) {
    Open();
    int before = Events("corvid_level_lose");
    GM()->LoadHome();  // from the menu
    RunSeconds(1.0);
    EXPECT_EQ(Events("corvid_level_lose"), before);
    Open();
    TwoPlayers();
    EXPECT_EQ(Events("corvid_level_start"), 1);
    Touch(0, 0);
    GM()->LoadHome();  // in the middle of a game
    RunSeconds(1.0);
    EXPECT_EQ(Events("corvid_level_lose"), before + 1);
    // The master camera is back once the scene is gone.
    EXPECT_TRUE(GM()->mainCamera->gameObject()->activeSelf());
}

TEST_F(TicTacToeFlowTest, TutorialHandShowsOnlyBeforeTheFirstWin) {
    for (int level : {0, 1}) {
        E().prefs().SetInt(ttt::TicTacToeSceneBuilder::kLevelKey, level);
        Open();
        engine::SceneObject* hand = gm->tutTaps.front().get();
        ASSERT_NE(hand, nullptr);
        EXPECT_EQ(hand->activeSelf(), level == 0) << level;
        GM()->LoadHome();
        RunSeconds(1.0);
    }
}

TEST_F(TicTacToeFlowTest, ChosenSkinGoesToTheMenuAndTheNextPieces) {
    Open();
    const std::string skins = "TicTacToeCanvas/SkinPopup/Panel/";
    ASSERT_TRUE(Click(std::string(kMenu) + "BtnSkins"));
    EXPECT_TRUE(E().Find(skins + "XSkinList") != nullptr);
    EXPECT_EQ(E().Find(skins + "OSkinList"), nullptr);  // the X tab opens first
    RunFrames(1);
    auto* defaultCell = E().Find(skins + "XSkinList/SkinX0")->GetComponent<ttt::SkinChoose>();
    auto* heartCell = E().Find(skins + "XSkinList/SkinX2")->GetComponent<ttt::SkinChoose>();
    EXPECT_TRUE(defaultCell->IsMarked());
    ASSERT_TRUE(Click(skins + "XSkinList/SkinX2/BtnChoose"));
    EXPECT_EQ(gm->XPrefab.sprite, "X_Heart");
    EXPECT_TRUE(heartCell->IsMarked());
    EXPECT_FALSE(defaultCell->IsMarked());
    // The first-side chooser takes the new sprite on its next frame.
    auto* firstImage =
        E().Find(std::string(kMenu) + "BtnSwitchTurn/FirstImage")->GetComponent<engine::Image>();
    EXPECT_EQ(firstImage->sprite()->name, "X_Heart");
    ASSERT_TRUE(Click(skins + "OFrame/BtnO"));
    EXPECT_NE(E().Find(skins + "OSkinList"), nullptr);
    ASSERT_TRUE(Click(skins + "BtnBack"));
    EXPECT_EQ(E().Find("TicTacToeCanvas/SkinPopup"), nullptr);

    TwoPlayers();
    auto* turns = E().Find("TicTacToeCanvas/InGameTopUp")->GetComponent<ttt::AvatarInGameSetUp>();
    EXPECT_EQ(turns->lastTurnText->text(), "Player");
    EXPECT_EQ(turns->pulsing(), turns->fristTurnObj.get());
    EXPECT_TRUE(Touch(1, 1));
    EXPECT_EQ(gm->TileAt(1, 1)->pieceSprite, "X_Heart");
    EXPECT_EQ(turns->pulsing(), turns->lastTurnObj.get());  // O to move
    // The side to move pulses between 1 and 1.1 (half a second each way); the other side stays at 1.
    float low = 2.0f, high = 0.0f;
    for (int frame = 0; frame < 75; ++frame) {
        RunFrames(1);
        float scale = turns->lastTurnObj->transform()->localScale().x;
        low = std::min(low, scale);
        high = std::max(high, scale);
        EXPECT_FLOAT_EQ(turns->fristTurnObj->transform()->localScale().x, 1.0f);
    }
    EXPECT_GE(low, 1.0f);
    EXPECT_NEAR(high, 1.1f, 0.005f);
}

// The first-side chooser takes one switch a second; a press in between only clicks.
TEST_F(TicTacToeFlowTest, TheFirstSideSwitchWaitsASecondBetweenSwitches) {
    Open();
    const std::string button = std::string(kMenu) + "BtnSwitchTurn";
    ASSERT_TRUE(Click(button));
    EXPECT_EQ(gm->fristTurn, ttt::PlayerTurn::Player_O);
    RunSeconds(0.6);
    ASSERT_TRUE(Click(button));
    EXPECT_EQ(gm->fristTurn, ttt::PlayerTurn::Player_O);
    RunSeconds(0.5);
    ASSERT_TRUE(Click(button));
    EXPECT_EQ(gm->fristTurn, ttt::PlayerTurn::Player_X);
}

}  // namespace
