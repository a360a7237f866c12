#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "minigames/board_arcade/tictactoe/AIMoveFinder.h"
#include "minigames/board_arcade/tictactoe/BoardRules.h"

using namespace TicTacToe::SamoLD;
using Cell = BoardState::Cell;

namespace {

BoardState Board(std::vector<std::string_view> rows) {
    return BoardState::FromRows(rows, BoardRules::WinLengthFor(static_cast<int>(rows.size())));
}

std::string Describe(const std::optional<Cell>& c) {
    if (!c) return "none";
    std::ostringstream out;
    out << '(' << c->row << ',' << c->col << ')';
    return out.str();
}

struct Case {
    const char* name;
    std::vector<std::string_view> rows;
    PlayerTurn side;
    AIDifficulty level;
    std::optional<Cell> expected;
};

// A plain 3 x 3 minimax without cut-offs, with the same depth rule and line values, written separately.
// depthLimit < 0 searches to the end of the game.
class PlainMinimax {
public:
    PlainMinimax(const BoardState& b, TileState me) : me_(me), op_(Opposite(me)) {
        for (int i = 0; i < 9; ++i) c_[i] = b.Get(i / 3, i % 3);
    }
    int Choose(int depthLimit) {
        int bestCell = -1, bestValue = INT_MIN;
        for (int i = 0; i < 9; ++i) {
            if (c_[i] != TileState::None) continue;
            c_[i] = me_;
            int v = Search(0, false, depthLimit);
            c_[i] = TileState::None;
            if (bestCell < 0 || v > bestValue) bestCell = i, bestValue = v;
        }
        return bestCell;
    }
    long calls = 0;

private:
    static constexpr int kLines[8][3] = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6},
                                         {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}};
    int Value(TileState s) const {
        int total = 0;
        for (auto& l : kLines) {
            int mine = 0, empty = 0;
            for (int k : l) mine += c_[k] == s, empty += c_[k] == TileState::None;
            total += mine == 3 ? 1000 : (mine == 2 && empty == 1) ? 100 : (mine == 0 && empty == 3) ? 10 : 0;
        }
        return total;
    }
    bool Won(TileState s) const {
        for (auto& l : kLines)
            if (c_[l[0]] == s && c_[l[1]] == s && c_[l[2]] == s) return true;
        return false;
    }
    int Search(int depth, bool maximizing, int depthLimit) {
        ++calls;
        bool full = true;
        for (auto s : c_) full = full && s != TileState::None;
        if ((depthLimit >= 0 && depth > depthLimit) || Won(me_) || Won(op_) || full)
            return Value(me_) - Value(op_);
        int best = maximizing ? INT_MIN : INT_MAX;
        for (int i = 0; i < 9; ++i) {
            if (c_[i] != TileState::None) continue;
            c_[i] = maximizing ? me_ : op_;
            int v = Search(depth + 1, !maximizing, depthLimit);
            c_[i] = TileState::None;
            best = maximizing ? std::max(best, v) : std::min(best, v);
        }
        return best;
    }
    TileState c_[9];
    TileState me_, op_;
};

}  // namespace

TEST(AIMoveFinderTest, EachLevelPicksTheCellOfItsRules) {
    using enum AIDifficulty;
    const PlayerTurn X = PlayerTurn::Player_X, O = PlayerTurn::Player_O;
    const Case cases[] = {
        // Win length 3: the danger threshold 1 is met by every empty cell, so the first empty cell goes.
        {"medium, nothing to win or block", {"o..", "...", "..."}, X, Medium, Cell{0, 1}},
        {"medium wins rather than blocks", {"xx.", "oo.", "..."}, X, Medium, Cell{0, 2}},
        {"medium blocks", {"x..", "oo.", "x.."}, X, Medium, Cell{1, 2}},
        {"hard wins rather than blocks", {"xx.", "oo.", "..."}, X, Hard, Cell{0, 2}},
        {"hard blocks", {"x..", "oo.", "x.."}, X, Hard, Cell{1, 2}},
        // (1,1) makes two runs of two for x; the first empty cell (0,1) makes one.
        {"hard takes its own fork", {"o..", "..x", ".x."}, X, Hard, Cell{1, 1}},
        {"medium has no fork rule", {"o..", "..x", ".x."}, X, Medium, Cell{0, 1}},
        {"hard takes the opponent's fork", {"o..", "..x", ".x."}, O, Hard, Cell{1, 1}},
        {"hard without win, block or fork", {"x..", "...", "..."}, O, Hard, Cell{0, 1}},
        // Win length 4: the threshold 2 means next to an opponent's piece, in any of the eight directions.
        {"6x6 hard next to the opponent",
         {"......", "......", "......", "......", "....o.", "......"},
         X,
         Hard,
         Cell{3, 3}},
        {"6x6 medium next to the opponent",
         {"......", "......", "......", "......", "....o.", "......"},
         X,
         Medium,
         Cell{3, 3}},
        // Empty 6 x 6: every cell scores 10 + 6, centre cells 3 more; (2,2) is the first centre cell.
        {"6x6 empty board scoring",
         {"......", "......", "......", "......", "......", "......"},
         X,
         Hard,
         Cell{2, 2}},
        // (2,3) joins x's two pieces: 10 x 3 + 6 + 3 + 2 x 2 = 43 beats every other cell.
        {"6x6 scoring prefers the longest own run",
         {"......", "......", "..x.x.", "......", "......", "......"},
         X,
         Hard,
         Cell{2, 3}},
        // Medium has no scoring: it takes the first cell that extends its own piece to two.
        {"6x6 medium extends its own run",
         {"......", "......", "..x.x.", "......", "......", "......"},
         X,
         Medium,
         Cell{1, 1}},
        {"8x8 hard blocks three in a row",
         {"........", "........", "........", "..ooo...", "........", "........", "........", "..x.x..."},
         X,
         Hard,
         Cell{3, 1}},
        {"8x8 hard wins with four",
         {"........", "........", "........", "..ooo...", "........", "........", "........", "xxx....."},
         X,
         Hard,
         Cell{7, 3}},
        // Minimax: the empty board's choice comes from the depth limit (a search to the end picks (0,0)).
        {"challenge empty board", {"...", "...", "..."}, X, Challenge, Cell{1, 1}},
        {"challenge depth-limited reply", {"...", ".o.", "..x"}, X, Challenge, Cell{0, 1}},
        // The depth does not enter the value: here the immediate win at (1,1) scores below (0,2).
        {"challenge does not prefer a quick win", {".o.", "..x", "xox"}, O, Challenge, Cell{0, 2}},
        {"challenge blocks", {"xx.", ".o.", "..."}, O, Challenge, Cell{0, 2}},
        {"none never moves", {"...", "...", "..."}, X, None, std::nullopt},
        {"full board", {"xox", "xoo", "oxx"}, X, Hard, std::nullopt},
    };
    engine::Random random(1);
    for (const Case& tc : cases) {
        BoardState board = Board(tc.rows);
        const std::string before = board.ToText();
        AIMoveFinder finder(board, tc.side, random);
        auto chosen = finder.Choose(tc.level);
        EXPECT_EQ(Describe(chosen), Describe(tc.expected)) << tc.name;
        EXPECT_EQ(board.ToText(), before) << tc.name << ": test marks were left on the board";
    }
}

TEST(AIMoveFinderTest, NoLevelMovesOnAFullBoard) {
    engine::Random random(1);
    for (auto rows : {std::vector<std::string_view>{"xox", "xoo", "oxx"},
                      std::vector<std::string_view>{"xoxo", "oxox", "xoxo", "oxox"}}) {
        for (auto level :
             {AIDifficulty::Easy, AIDifficulty::Medium, AIDifficulty::Hard, AIDifficulty::Challenge}) {
            BoardState board = Board(rows);
            AIMoveFinder finder(board, PlayerTurn::Player_O, random);
            EXPECT_FALSE(finder.Choose(level).has_value()) << ToString(level);
        }
    }
}

TEST(AIMoveFinderTest, EasyDrawsUniformlyFromTheEmptyCellsInBoardOrder) {
    BoardState board = Board({"x.o", "...", "..x"});
    auto empty = board.GetEmptyTiles();
    engine::Random mine(99), reference(99);
    AIMoveFinder finder(board, PlayerTurn::Player_O, mine);
    std::set<std::pair<int, int>> seen;
    for (int i = 0; i < 200; ++i) {
        auto chosen = finder.PlayRandom();
        ASSERT_TRUE(chosen);
        Cell expected = empty[static_cast<size_t>(reference.Range(0, static_cast<int>(empty.size())))];
        ASSERT_EQ(*chosen, expected);
        seen.insert({chosen->row, chosen->col});
    }
    EXPECT_EQ(seen.size(), empty.size());
}

// Medium falls back to a random cell only when even its own danger rule finds nothing: on 6 x 6 with no
// pieces next to any empty cell of either side, that is an empty board.
TEST(AIMoveFinderTest, MediumFallsBackToRandomOnAnEmptyLargeBoard) {
    BoardState board = Board({"......", "......", "......", "......", "......", "......"});
    engine::Random mine(5), reference(5);
    AIMoveFinder finder(board, PlayerTurn::Player_X, mine);
    auto chosen = finder.PlayMedium();
    ASSERT_TRUE(chosen);
    int index = reference.Range(0, 36);
    EXPECT_EQ(*chosen, (Cell{index / 6, index % 6}));
}

TEST(AIMoveFinderTest, ChallengeOffTheSmallBoardPlaysAsHard) {
    engine::Random fill(31);
    for (int size : {4, 5, 6, 8}) {
        for (int trial = 0; trial < 40; ++trial) {
            BoardState board(size, size, BoardRules::WinLengthFor(size));
            for (int r = 0; r < size; ++r)
                for (int c = 0; c < size; ++c)
                    if (fill.Chance(0.3f))
                        board.Set(r, c, fill.Chance(0.5f) ? TileState::X_State : TileState::O_State);
            engine::Random a(1), b(1);
            AIMoveFinder challenge(board, PlayerTurn::Player_O, a);
            AIMoveFinder hard(board, PlayerTurn::Player_O, b);
            ASSERT_EQ(Describe(challenge.PlayChallenge()), Describe(hard.PlayHard())) << board.ToText();
        }
    }
}

// Every position a 3 x 3 game can reach: the pruned search picks the same cell as a plain search with the
// same depth limit, ties to the first cell. The depth limit is what decides some of them.
TEST(AIMoveFinderTest, MinimaxMatchesAPlainDepthLimitedSearchEverywhere) {
    engine::Random random(1);
    std::set<std::string> seen;
    std::vector<BoardState> pending{BoardState(3, 3, 3)};
    int positions = 0, decidedByDepth = 0;
    while (!pending.empty()) {
        BoardState b = pending.back();
        pending.pop_back();
        if (!seen.insert(b.ToText()).second) continue;
        PlayerTurn side = b.Count(TileState::X_State) == b.Count(TileState::O_State) ? PlayerTurn::Player_X
                                                                                     : PlayerTurn::Player_O;
        AIMoveFinder finder(b, side, random);
        if (finder.IsGameOver()) continue;
        ++positions;
        auto chosen = finder.MinimaxMove();
        ASSERT_TRUE(chosen);
        PlainMinimax limited(b, StateOf(side));
        int expected = limited.Choose(4);
        ASSERT_EQ(chosen->row * 3 + chosen->col, expected) << b.ToText();
        PlainMinimax unlimited(b, StateOf(side));
        if (unlimited.Choose(-1) != expected) ++decidedByDepth;
        for (Cell e : b.GetEmptyTiles()) {
            BoardState next = b;
            next.Set(e, StateOf(side));
            pending.push_back(next);
        }
    }
    EXPECT_EQ(positions, 4520);
    EXPECT_EQ(decidedByDepth, 2);
}

// The number of search nodes pins the move order, the depth limit and the cut-off rule (alpha >= beta stops
// a maximising node, beta <= alpha a minimising one).
TEST(AIMoveFinderTest, MinimaxCutsOffTheSearch) {
    struct NodeCase {
        std::vector<std::string_view> rows;
        PlayerTurn side;
        int64_t calls;
    };
    const NodeCase cases[] = {
        {{"...", "...", "..."}, PlayerTurn::Player_X, 8612},
        {{"...", ".o.", "..x"}, PlayerTurn::Player_X, 2474},
        {{"x..", ".o.", "..."}, PlayerTurn::Player_X, 1351},
    };
    engine::Random random(1);
    for (const auto& tc : cases) {
        BoardState board = Board(tc.rows);
        AIMoveFinder finder(board, tc.side, random);
        finder.MinimaxMove();
        PlainMinimax plain(board, StateOf(tc.side));
        plain.Choose(4);
        EXPECT_LT(finder.minimaxCalls(), plain.calls) << board.ToText();
        EXPECT_EQ(finder.minimaxCalls(), tc.calls) << board.ToText();
    }
}
