#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "minigames/board_arcade/tictactoe/AIMoveFinder.h"
#include "minigames/board_arcade/tictactoe/BoardRules.h"
#include "minigames/board_arcade/tictactoe/BoardState.h"
#include "tests/support/TestData.h"

using namespace TicTacToe::SamoLD;
using Cell = BoardState::Cell;

namespace {

// Independent reference: does some window of winLength consecutive cells through `cell` hold its mark?
bool OnWinningRun(const BoardState& b, Cell cell) {
    TileState s = b.Get(cell);
    if (s == TileState::None) return false;
    const int n = b.winLength();
    const int dirs[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
    for (auto& d : dirs)
        for (int offset = 0; offset < n; ++offset) {
            bool all = true;
            for (int k = 0; k < n && all; ++k) {
                int r = cell.row + (k - offset) * d[0];
                int c = cell.col + (k - offset) * d[1];
                all = b.IsInBounds(r, c) && b.Get(r, c) == s;
            }
            if (all) return true;
        }
    return false;
}

bool SideHasWinningCell(const BoardState& b, TileState side) {
    for (int r = 0; r < b.rows(); ++r)
        for (int c = 0; c < b.cols(); ++c)
            if (b.Get(r, c) == side && BoardRules::CheckWin(b, {r, c})) return true;
    return false;
}

}  // namespace

TEST(BoardRulesTest, WinLengthFollowsTheColumnCount) {
    const std::pair<int, int> cases[] = {{3, 3}, {4, 3}, {5, 3}, {6, 4}, {7, 4}, {8, 4}, {9, 5}, {12, 5}};
    for (auto [cols, expected] : cases) EXPECT_EQ(BoardRules::WinLengthFor(cols), expected) << cols;
}

// Every terminal 3 x 3 board with x moving first: x has three in a row exactly on the "positive" rows, and
// the board's own win check, the computer player's whole-board check and the result after a move agree.
TEST(BoardRulesTest, EndgameDataSetAgreesWithTheWinCheck) {
    // The MG_SHARED_DIR environment variable may point at another copy of the shared folder.
    std::ifstream in(testsupport::SharedTestDataPath("tic-tac-toe-endgame-uci.csv"));
    if (!in)
        FAIL() << "the endgame data set is missing: "
               << testsupport::SharedTestDataPath("tic-tac-toe-endgame-uci.csv");
    engine::Random random;
    int rows = 0, xWins = 0, oWins = 0, draws = 0;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        std::stringstream ss(line);
        for (std::string f; std::getline(ss, f, ',');) fields.push_back(f);
        ASSERT_EQ(fields.size(), 10u) << line;
        BoardState b(3, 3, 3);
        for (int i = 0; i < 9; ++i)
            b.Set(i / 3, i % 3,
                  fields[i] == "x"   ? TileState::X_State
                  : fields[i] == "o" ? TileState::O_State
                                     : TileState::None);
        bool positive = fields[9] == "positive";
        ++rows;
        bool x = SideHasWinningCell(b, TileState::X_State);
        bool o = SideHasWinningCell(b, TileState::O_State);
        EXPECT_EQ(x, positive) << line;
        AIMoveFinder finder(b, PlayerTurn::Player_X, random);
        EXPECT_EQ(finder.HasPlayerWon(TileState::X_State), positive) << line;
        EXPECT_EQ(finder.HasPlayerWon(TileState::O_State), o) << line;
        EXPECT_TRUE(finder.IsGameOver()) << line;
        if (x) ++xWins;
        if (o) ++oWins;
        if (!x && !o) {
            ++draws;
            EXPECT_TRUE(b.IsBoardFull()) << line;
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c)
                    EXPECT_EQ(BoardRules::ResultAfterMove(b, {r, c}), GameState::Draw);
        }
    }
    EXPECT_EQ(rows, 958);
    EXPECT_EQ(xWins, 626);
    EXPECT_EQ(oWins, 316);
    EXPECT_EQ(draws, 16);
}

// Random boards of every allowed size: the check through a cell matches a window-by-window reference, and
// the reported run is the whole contiguous run through the cell in the first winning direction.
TEST(BoardRulesTest, CheckWinMatchesReferenceOnEveryBoardSize) {
    engine::Random random(777);
    for (int size = 3; size <= 8; ++size) {
        int wins = 0;
        for (int trial = 0; trial < 300; ++trial) {
            BoardState b(size, size, BoardRules::WinLengthFor(size));
            for (int r = 0; r < size; ++r)
                for (int c = 0; c < size; ++c) b.Set(r, c, static_cast<TileState>(random.Range(0, 3)));
            for (int r = 0; r < size; ++r)
                for (int c = 0; c < size; ++c) {
                    if (b.Get(r, c) == TileState::None) continue;
                    std::vector<Cell> run;
                    bool won = BoardRules::CheckWin(b, {r, c}, &run);
                    ASSERT_EQ(won, OnWinningRun(b, {r, c})) << size << " (" << r << "," << c << ")\n"
                                                            << b.ToText();
                    if (!won) continue;
                    ++wins;
                    ASSERT_GE(static_cast<int>(run.size()), b.winLength());
                    EXPECT_EQ(run.front(), (Cell{r, c}));
                    for (const Cell& x : run) EXPECT_EQ(b.Get(x), b.Get(r, c));
                }
        }
        EXPECT_GT(wins, 0) << "no winning boards drawn for size " << size;
    }
}

TEST(BoardRulesTest, FirstWinningDirectionAndWholeJoinedRunAreReported) {
    struct Case {
        const char* name;
        std::vector<std::string_view> rows;
        Cell played;
        std::vector<Cell> expected;
    };
    const Case cases[] = {
        // Vertical and horizontal both complete: vertical is looked at first.
        {"vertical before horizontal", {"x..", "xxx", "x.."}, {1, 0}, {{1, 0}, {0, 0}, {2, 0}}},
        {"horizontal before diagonal", {"x..", "xxx", "..x"}, {1, 1}, {{1, 1}, {1, 0}, {1, 2}}},
        {"down-right before down-left", {"x.x", ".x.", "x.x"}, {1, 1}, {{1, 1}, {0, 0}, {2, 2}}},
        // Two on one side and one on the other make four on a 5 x 5 board: the run stays whole.
        {"joined run",
         {".....", ".....", "xx.x.", ".....", "....."},
         {2, 2},
         {{2, 2}, {2, 1}, {2, 0}, {2, 3}}},
    };
    for (const auto& tc : cases) {
        BoardState b = BoardState::FromRows(tc.rows, 3);
        b.Set(tc.played, TileState::X_State);
        std::vector<Cell> run;
        ASSERT_TRUE(BoardRules::CheckWin(b, tc.played, &run)) << tc.name;
        EXPECT_EQ(run, tc.expected) << tc.name;
    }
}

TEST(BoardRulesTest, ResultAfterMove) {
    // The last free cell completing a row is a win, never a draw.
    BoardState full = BoardState::FromRows({"xxx", "oox", "xoo"}, 3);
    EXPECT_EQ(BoardRules::ResultAfterMove(full, {0, 2}), GameState::X_Win);
    BoardState draw = BoardState::FromRows({"xox", "xoo", "oxx"}, 3);
    EXPECT_EQ(BoardRules::ResultAfterMove(draw, {2, 2}), GameState::Draw);
    BoardState going = BoardState::FromRows({"oo.", "x..", "..."}, 3);
    EXPECT_EQ(BoardRules::ResultAfterMove(going, {1, 0}), GameState::None);
    going.Set(0, 2, TileState::O_State);
    EXPECT_EQ(BoardRules::ResultAfterMove(going, {0, 2}), GameState::O_Win);
    // Four in a row is needed on 6 x 6: three is not a win there.
    BoardState big = BoardState::FromRows({"xxx...", "......", "......", "......", "......", "......"}, 4);
    EXPECT_EQ(BoardRules::ResultAfterMove(big, {0, 2}), GameState::None);
    big.Set(0, 3, TileState::X_State);
    EXPECT_EQ(BoardRules::ResultAfterMove(big, {0, 3}), GameState::X_Win);
}
