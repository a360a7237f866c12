#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "minigames/board_arcade/tictactoe/AIController.h"
#include "minigames/board_arcade/tictactoe/BoardSceneBuilder.h"
#include "minigames/board_arcade/tictactoe/CheckGameState.h"
#include "minigames/board_arcade/tictactoe/GameManager.h"
#include "minigames/board_arcade/tictactoe/GridController.h"
#include "minigames/board_arcade/tictactoe/ObserverManager.h"
#include "minigames/board_arcade/tictactoe/TargetWin.h"
#include "minigames/board_arcade/tictactoe/Tile.h"
#include "tests/support/EngineFixture.h"

using namespace TicTacToe::SamoLD;

namespace {

class BoardSceneTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadScene("TicTacToe", [](engine::Scene&) {});
    }

    // Builds the scene's board objects and starts a game on a size x size board, resetting the match state
    // as the game flow does.
    void NewGame(int size) {
        if (!parts.gameManager) {
            parts = BoardSceneBuilder::Build(E(), size);
            gm = parts.gameManager;
            gm->playSound = [this](int effect) { sounds.push_back(effect); };
            gm->vibrate = [this](int ms) { vibrations.push_back(ms); };
        }
        gm->rowGrid = gm->colGrid = size;
        gm->PlayerTurnCurrent = gm->fristTurn;
        gm->GameStateCurrent = GameState::None;
        gm->blockInput = false;
        gm->canUndo = true;
        gm->tileInstance.clear();
        ObserverManager::OnStartNewGame();
        RunFrames(1);
    }
    Tile* At(int r, int c) { return gm->TileAt(r, c); }
    // A touch on one cell: press and release.
    void Tap(int r, int c) {
        At(r, c)->OnMouseDown();
        At(r, c)->OnMouseUp();
    }
    void Play(const std::vector<std::pair<int, int>>& moves) {
        for (auto [r, c] : moves) Tap(r, c);
    }
    int LitCells() {
        int lit = 0;
        for (auto& row : gm->board)
            for (auto& t : row)
                if (t->sprite == t->winSprite) ++lit;
        return lit;
    }

    BoardSceneBuilder::Parts parts;
    GameManager* gm = nullptr;
    std::vector<int> sounds;
    std::vector<int> vibrations;
};

TEST_F(BoardSceneTest, NewGameBuildsTheBoardForItsSize) {
    struct SizeCase {
        int size;
        int winLength;
        float targetWidth;
    };
    for (SizeCase tc : {SizeCase{3, 3, 180}, SizeCase{5, 3, 180}, SizeCase{6, 4, 240}, SizeCase{8, 4, 240}}) {
        NewGame(tc.size);
        EXPECT_EQ(gm->winLength, tc.winLength) << tc.size;
        EXPECT_EQ(parts.targetWin->shownMarkers(), tc.winLength) << tc.size;
        EXPECT_FLOAT_EQ(parts.targetWin->width, tc.targetWidth) << tc.size;
        ASSERT_EQ(gm->board.size(), static_cast<size_t>(tc.size));
        // The old board is gone: only this game's cells are left under the board builder.
        EXPECT_EQ(parts.grid->transform()->childCount(), tc.size * tc.size) << tc.size;
        EXPECT_EQ(parts.grid->board->transform()->localScale(),
                  engine::Vector3(static_cast<float>(tc.size), static_cast<float>(tc.size), 0));
        // One unit apart, centred on the origin, row 0 at the top, column 0 at the left.
        float half = (tc.size - 1) * 0.5f;
        EXPECT_EQ(At(0, 0)->transform()->position(), engine::Vector3(-half, half, 0));
        EXPECT_EQ(At(tc.size - 1, 1)->transform()->position(), engine::Vector3(1 - half, -half, 0));
        EXPECT_EQ(At(2, 1)->row, 2);
        EXPECT_EQ(At(2, 1)->col, 1);
    }
    ObserverManager::OnBackToHome();
    RunFrames(1);
    EXPECT_TRUE(gm->board.empty());
    EXPECT_EQ(parts.grid->transform()->childCount(), 0);
    EXPECT_EQ(parts.grid->board->transform()->localScale(), engine::Vector3::zero());
}

TEST_F(BoardSceneTest, CameraSizeFollowsTheBoardAndTheScreen) {
    EXPECT_FLOAT_EQ(GridController::CameraSizeFor(3, 1080, 2400), 4.3125f);
    EXPECT_FLOAT_EQ(GridController::CameraSizeFor(3, 1080, 1920), 3.45f);  // exactly 16:9
    EXPECT_FLOAT_EQ(GridController::CameraSizeFor(8, 1200, 1600), 9.2f);   // wider than 16:9
    E().screen().SetSize(1080, 2400);
    NewGame(3);
    EXPECT_FLOAT_EQ(parts.grid->mainCameraSize, 4.3125f);
    EXPECT_FLOAT_EQ(parts.grid->winCameraSize, 4.3125f * 0.5f);
}

TEST_F(BoardSceneTest, TouchPlaysTheCellUnderTheFingerAtRelease) {
    NewGame(3);
    Tap(0, 0);  // x
    ASSERT_EQ(At(0, 0)->State(), TileState::X_State);
    EXPECT_EQ(gm->PlayerTurnCurrent, PlayerTurn::Player_O);

    // Press on an empty cell, slide onto the occupied one, release there: no move.
    At(1, 1)->OnMouseDown();
    EXPECT_TRUE(At(1, 1)->IsChooseShown());
    At(1, 1)->OnMouseExit();
    At(0, 0)->OnMouseEnter();
    At(1, 1)->OnMouseUp();
    EXPECT_EQ(gm->tileInstance.size(), 1u);
    EXPECT_FALSE(At(1, 1)->IsChooseShown());

    // Slide onto another empty cell: that cell is played.
    At(1, 1)->OnMouseDown();
    At(1, 1)->OnMouseExit();
    At(2, 2)->OnMouseEnter();
    At(1, 1)->OnMouseUp();
    EXPECT_EQ(At(1, 1)->State(), TileState::None);
    EXPECT_EQ(At(2, 2)->State(), TileState::O_State);
    EXPECT_FALSE(At(2, 2)->IsChooseShown());

    // Entering a cell without a press shows nothing; a release outside every cell makes no move.
    At(0, 1)->OnMouseEnter();
    EXPECT_FALSE(At(0, 1)->IsChooseShown());
    At(0, 1)->OnMouseDown();
    At(0, 1)->OnMouseExit();
    At(0, 1)->OnMouseUp();
    EXPECT_EQ(gm->tileInstance.size(), 2u);

    // Blocked input ignores touches.
    gm->blockInput = true;
    Tap(0, 2);
    EXPECT_EQ(At(0, 2)->State(), TileState::None);

    EXPECT_EQ(sounds, (std::vector<int>{42, 42}));
    EXPECT_EQ(vibrations, (std::vector<int>{40, 40}));
}

TEST_F(BoardSceneTest, PiecesPopInAndShowTheCurrentSkin) {
    NewGame(3);
    gm->XPrefab.sprite = "X_Star";
    Tap(1, 1);
    engine::SceneObject* piece = At(1, 1)->pieceInstance.get();
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->transform()->parent(), At(1, 1)->transform());
    EXPECT_EQ(At(1, 1)->pieceSprite, "X_Star");
    EXPECT_EQ(piece->transform()->localScale().x, 0.0f);
    RunSeconds(0.2);
    EXPECT_GT(piece->transform()->localScale().x, 1.0f);  // out-back overshoots
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(piece->transform()->localScale().x, 1.0f);
}

TEST_F(BoardSceneTest, WinScoresDrawsTheLineAndLocksTheBoard) {
    NewGame(3);
    Play({{0, 1}, {0, 0}, {1, 1}, {1, 0}, {2, 1}});  // x down the middle column
    EXPECT_EQ(gm->GameStateCurrent, GameState::X_Win);
    EXPECT_TRUE(gm->blockInput);
    EXPECT_EQ(parts.checker->X_Score, 1);
    EXPECT_EQ(parts.checker->textScore, "1 : 0");
    EXPECT_TRUE(log_.Contains("X_State wins!"));
    ASSERT_TRUE(parts.checker->lineRenderer);
    EXPECT_EQ(parts.checker->lineRenderer->material, parts.checker->greenMaterial);
    EXPECT_EQ(parts.checker->lineRenderer->numCapVertices, 10);
    // A vertical line runs from the top cell down, starting a quarter cell before it.
    auto& points = parts.checker->lineRenderer->positions;
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0], engine::Vector3(0, 1.25f, 0));
    RunSeconds(0.55);
    EXPECT_NEAR(points[1].y, -1.25f, 1e-4);
    EXPECT_EQ(LitCells(), 3);
    int connects = 0;
    for (int s : sounds) connects += s == GameManager::kSoundXO_Connect;
    EXPECT_EQ(connects, 3);
    Tap(2, 2);
    EXPECT_EQ(At(2, 2)->State(), TileState::None);

    // Clearing for another try empties every cell and the line but keeps the board and the score.
    ObserverManager::OnStartClearData();
    EXPECT_FALSE(gm->blockInput);
    EXPECT_TRUE(points.empty());
    EXPECT_EQ(LitCells(), 0);
    EXPECT_EQ(At(1, 1)->State(), TileState::None);
    EXPECT_EQ(gm->board.size(), 3u);
    EXPECT_EQ(parts.checker->X_Score, 1);
}

TEST_F(BoardSceneTest, ScoreLabelPutsTheFirstMovingSideFirst) {
    NewGame(3);
    std::string label;
    gm->SetScore(3, 1, label);
    EXPECT_EQ(label, "3 : 1");
    gm->fristTurn = PlayerTurn::Player_O;
    gm->SetScore(3, 1, label);
    EXPECT_EQ(label, "1 : 3");

    // An o win in a game where o moves first: o's score leads and the line turns red.
    parts.checker->X_Score = 3;
    NewGame(3);
    Play({{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}});
    EXPECT_EQ(gm->GameStateCurrent, GameState::O_Win);
    EXPECT_EQ(parts.checker->textScore, "1 : 3");
    EXPECT_EQ(parts.checker->lineRenderer->material, parts.checker->redMaterial);
}

TEST_F(BoardSceneTest, FullBoardWithoutALineIsADrawAndWithALineAWin) {
    NewGame(3);
    // x o x / x o o / o x x: the last move (2,2) fills the board without a line.
    Play({{0, 0}, {0, 1}, {0, 2}, {1, 1}, {1, 0}, {1, 2}, {2, 1}, {2, 0}, {2, 2}});
    EXPECT_EQ(gm->GameStateCurrent, GameState::Draw);
    EXPECT_TRUE(log_.Contains("Draw!"));
    EXPECT_EQ(parts.checker->textScore, "0 : 0");

    // x x o / x o x / _ o o: x's last move fills the board and completes the left column.
    NewGame(3);
    Play({{0, 0}, {0, 2}, {1, 0}, {1, 1}, {0, 1}, {2, 1}, {1, 2}, {2, 2}, {2, 0}});
    EXPECT_EQ(gm->GameStateCurrent, GameState::X_Win);
}

// A long joined run swept in a few long frames: every cell of the run still lights up.
TEST_F(BoardSceneTest, EveryCellOfALongRunLightsUpEvenInLongFrames) {
    NewGame(8);
    // x holds (0,0)..(2,2) and (4,4)..(6,6), three each (four win on 8 x 8); o's threes are out of the way.
    Play({{0, 0}, {0, 5}, {1, 1}, {0, 6}, {2, 2}, {0, 7}, {4, 4}, {7, 0}, {5, 5}, {7, 1}, {6, 6}, {7, 2}});
    ASSERT_EQ(gm->GameStateCurrent, GameState::None);
    Tap(3, 3);  // joins them into seven
    ASSERT_EQ(gm->GameStateCurrent, GameState::X_Win);
    EXPECT_EQ(parts.checker->winningTiles.size(), 7u);
    E().RunFrames(3, 0.2);
    EXPECT_EQ(LitCells(), 7);
    EXPECT_FALSE(parts.checker->IsDrawingLine());
}

TEST_F(BoardSceneTest, ComputerAnswersHalfASecondLaterAndHandsTheTurnBack) {
    NewGame(3);
    gm->AIDifficultyCurrent = AIDifficulty::Medium;
    Tap(1, 1);  // the person plays x; the computer's o is pending
    EXPECT_EQ(gm->PlayerTurnCurrent, PlayerTurn::Player_O);
    EXPECT_TRUE(gm->blockInput);
    EXPECT_FALSE(gm->canUndo);
    Tap(0, 2);
    EXPECT_EQ(At(0, 2)->State(), TileState::None);
    RunSeconds(0.45);
    EXPECT_EQ(At(0, 0)->State(), TileState::None);
    RunSeconds(0.1);
    EXPECT_EQ(At(0, 0)->State(), TileState::O_State);  // Medium: first empty cell
    EXPECT_EQ(gm->PlayerTurnCurrent, PlayerTurn::Player_X);
    EXPECT_FALSE(gm->blockInput);
    EXPECT_TRUE(gm->canUndo);
}

TEST_F(BoardSceneTest, AComputerWinKeepsTheBoardLocked) {
    NewGame(3);
    Play({{2, 2}, {0, 0}, {2, 1}, {0, 1}});  // two people set up: o holds (0,0) and (0,1)
    gm->AIDifficultyCurrent = AIDifficulty::Hard;
    Tap(1, 0);  // x; the computer's o takes (0,2) and wins
    for (int frame = 0; frame < 60 && At(0, 2)->State() == TileState::None; ++frame) RunFrames(1);
    ASSERT_EQ(gm->GameStateCurrent, GameState::O_Win) << gm->Snapshot().ToText();
    // The move's completion gives undo back but leaves the finished board locked, also in the frames
    // before the winning line reaches its first cell.
    EXPECT_TRUE(gm->canUndo);
    EXPECT_TRUE(gm->blockInput);
    Tap(2, 0);
    EXPECT_EQ(At(2, 0)->State(), TileState::None);
    EXPECT_EQ(parts.checker->O_Score, 1);
}

TEST_F(BoardSceneTest, HintMarksHardsCellWithoutPlayingIt) {
    NewGame(6);
    gm->isHint = true;
    ObserverManager::OnStartAI(AIDifficulty::Hard);
    EXPECT_TRUE(At(2, 2)->IsHintShown());  // empty 6 x 6: the first centre cell
    EXPECT_EQ(At(2, 2)->State(), TileState::None);
    EXPECT_FALSE(gm->isHint);
    EXPECT_FALSE(gm->blockInput);
    RunSeconds(1.0);
    EXPECT_EQ(gm->tileInstance.size(), 0u);
    // The next move by touch clears the marker on the following frame.
    Tap(5, 5);
    RunFrames(1);
    EXPECT_FALSE(At(2, 2)->IsHintShown());
}

TEST_F(BoardSceneTest, HintDuringThePendingComputerMoveMarksTheComputersCell) {
    NewGame(3);
    gm->AIDifficultyCurrent = AIDifficulty::Hard;
    Tap(0, 0);  // x; the computer's o is pending at (0,1)
    gm->isHint = true;
    ObserverManager::OnStartAI(AIDifficulty::Hard);
    EXPECT_TRUE(At(0, 1)->IsHintShown());
    RunSeconds(0.6);
    EXPECT_EQ(At(0, 1)->State(), TileState::O_State);
    EXPECT_EQ(gm->tileInstance.size(), 2u);
}

TEST_F(BoardSceneTest, MoveRequestWithoutABoardIsIgnored) {
    NewGame(3);
    ObserverManager::OnBackToHome();
    gm->AIDifficultyCurrent = AIDifficulty::Hard;
    gm->SwitchTurn();  // the menu's side switch after a game against the computer
    RunSeconds(1.0);
    EXPECT_TRUE(gm->board.empty());
    EXPECT_EQ(log_.Count(engine::LogLevel::Error), 0);
}

TEST_F(BoardSceneTest, UndoShrinksThePieceAwayAndThenUnlocks) {
    NewGame(3);
    Tap(1, 1);
    RunSeconds(0.4);
    Tile* cell = At(1, 1);
    engine::Ref<engine::SceneObject> piece = cell->pieceInstance;
    cell->UndoTile();
    EXPECT_EQ(cell->State(), TileState::None);
    EXPECT_TRUE(gm->blockInput);
    RunSeconds(0.15);
    ASSERT_TRUE(piece);
    EXPECT_LT(piece->transform()->localScale().x, 1.0f);
    RunSeconds(0.2);
    EXPECT_FALSE(piece);
    EXPECT_FALSE(cell->pieceInstance);
    EXPECT_FALSE(gm->blockInput);
    // Undo on an empty cell only blocks input.
    At(0, 0)->UndoTile();
    EXPECT_TRUE(gm->blockInput);
}

}  // namespace
