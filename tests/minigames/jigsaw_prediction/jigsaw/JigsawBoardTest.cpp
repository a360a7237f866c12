#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/texture/Texture2D.h"
#include "minigames/jigsaw_prediction/jigsaw/GridConfig.h"
#include "minigames/jigsaw_prediction/jigsaw/JigsawBoard.h"
#include "minigames/jigsaw_prediction/jigsaw/PieceManager.h"

namespace {

using Minigame::Tessarine::CardState;
using Minigame::Tessarine::JigsawBoard;
using Minigame::Tessarine::MovePlan;

std::vector<int> Solved(int n) {
    std::vector<int> order(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) order[static_cast<size_t>(i)] = i;
    return order;
}

// A board dealt from a layout of slots: entry n is the card on slot n.
JigsawBoard Layout(int cols, int rows, const std::vector<int>& cardOnSlot) {
    std::vector<int> order(cardOnSlot.size());
    for (size_t n = 0; n < cardOnSlot.size(); ++n)
        order[static_cast<size_t>(cardOnSlot[n])] = static_cast<int>(n);
    JigsawBoard board;
    board.Reset(cols, rows);
    EXPECT_TRUE(board.Deal(order));
    board.MergeScan();
    return board;
}

TEST(JigsawBoardTest, NeighbourTablesMarkTheEdgesOfThePicture) {
    struct Case {
        int cols, rows, t;
        std::array<int, 4> sides;
        std::array<int, 4> diagonals;
    };
    const Case cases[] = {
        {3, 3, 4, {1, 5, 7, 3}, {0, 2, 8, 6}},         // the centre has all eight
        {3, 3, 0, {-1, 1, 3, -1}, {-1, -1, 4, -1}},    // the top-left corner
        {1, 4, 2, {1, -1, 3, -1}, {-1, -1, -1, -1}},   // a column: no left, right or diagonal
        {5, 1, 0, {-1, 1, -1, -1}, {-1, -1, -1, -1}},  // a row, first card
        {5, 1, 4, {-1, -1, -1, 3}, {-1, -1, -1, -1}},  // a row, last card
        {4, 3, 11, {7, -1, -1, 10}, {6, -1, -1, -1}},  // a wide grid's bottom-right corner
    };
    for (const Case& c : cases) {
        CardState card;
        JigsawBoard::FillNeighbours(card, c.t, c.cols, c.rows);
        EXPECT_EQ(card.indexNeighbors, c.sides) << c.cols << "x" << c.rows << " card " << c.t;
        EXPECT_EQ(card.indexDiagonalNeighbors, c.diagonals) << c.cols << "x" << c.rows << " card " << c.t;
    }
}

TEST(JigsawBoardTest, ADealMustBeAPermutationOfTheSlots) {
    JigsawBoard board;
    board.Reset(3, 3);
    EXPECT_FALSE(board.Deal({0, 1, 2}));                    // too short
    EXPECT_FALSE(board.Deal({0, 1, 2, 3, 4, 5, 6, 7, 7}));  // a slot twice
    EXPECT_FALSE(board.Deal({0, 1, 2, 3, 4, 5, 6, 7, 9}));  // off the board
    EXPECT_EQ(board.CardAt(0), -1);
    EXPECT_TRUE(board.Deal({8, 7, 6, 5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(board.CardAt(0), 8);
}

TEST(JigsawBoardTest, TheScanJoinsTrueNeighboursIntoTheGroupOfTheLowerSlotAndDeclaresTheWin) {
    // Cards 0 and 1 sit side by side on slots 4 and 5; card 4 is on slot 0.
    JigsawBoard board = Layout(3, 3, {4, 6, 2, 8, 0, 1, 3, 7, 5});
    EXPECT_EQ(board.GroupOf(0), 4);
    EXPECT_EQ(board.GroupOf(1), 4);
    EXPECT_EQ(board.Group(5).size(), 0u);
    EXPECT_FALSE(board.IsWon());
    JigsawBoard whole;
    whole.Reset(6, 6);
    whole.Deal(Solved(36));
    auto result = whole.MergeScan();
    EXPECT_TRUE(result.won);
    EXPECT_EQ(result.merges, 35);
    EXPECT_EQ(whole.Group(0).size(), 36u);
}

TEST(JigsawBoardTest, BordersFollowTheConnectedSidesAndNotchesTheWrongDiagonals) {
    // Solved but for the two corners 0 and 8, which swapped.
    JigsawBoard board = Layout(3, 3, {8, 1, 2, 3, 4, 5, 6, 7, 0});
    EXPECT_EQ(board.SideMask(4), 15);
    EXPECT_EQ(JigsawBoard::kBorderMap[15], -1);  // all four connected: no outline
    EXPECT_EQ(board.Notches(4), (std::array<bool, 4>{true, false, true, false}));
    EXPECT_EQ(board.SideMask(1), 2 + 4);  // its left neighbour is missing
    EXPECT_EQ(JigsawBoard::kBorderMap[6], 6);
    EXPECT_EQ(board.Notches(1), (std::array<bool, 4>{false, false, false, false}));
    EXPECT_EQ(board.SideMask(8), 0);
}

TEST(JigsawBoardTest, DropsSwapIntoFreedSlotsOrAreRejected) {
    struct Case {
        const char* what;
        std::vector<int> layout;  // card per slot of a 3 x 3 board
        int groupSlot;
        std::vector<int> targets;
        bool accepted;
        std::vector<int> after;  // card per slot afterwards
    };
    // Cards 0 and 1 make a pair on slots 0 and 1 in the first layout.
    const std::vector<int> pair{0, 1, 5, 6, 8, 3, 2, 4, 7};
    const Case cases[] = {
        {"the pair one slot right", pair, 0, {1, 2}, true, {5, 0, 1, 6, 8, 3, 2, 4, 7}},
        {"a single card onto another", pair, 2, {4}, true, {0, 1, 8, 6, 5, 3, 2, 4, 7}},
        {"back onto its own slots", pair, 0, {0, 1}, false, pair},
        {"one card off the board", pair, 0, {-1, 0}, false, pair},
        {"two cards on one slot", pair, 0, {4, 4}, false, pair},
    };
    for (const Case& c : cases) {
        JigsawBoard board = Layout(3, 3, c.layout);
        ASSERT_EQ(board.Group(0).size(), 2u) << c.what;
        MovePlan plan = board.ApplyDrop(c.groupSlot, c.targets);
        EXPECT_EQ(plan.accepted, c.accepted) << c.what;
        for (int n = 0; n < 9; ++n) {
            EXPECT_EQ(board.CardAt(n), c.after[static_cast<size_t>(n)]) << c.what << " slot " << n;
            EXPECT_EQ(board.Card(board.CardAt(n)).indexNow, n) << c.what;
        }
    }
}

TEST(JigsawBoardTest, ThePlaceANeighbourMoveSkipsAGroupInPlaceAndRefusesAMoveOntoItself) {
    // The pair 0-1 is in place on slots 0 and 1; card 2 waits on slot 8.
    JigsawBoard board = Layout(3, 3, {0, 1, 5, 7, 6, 3, 4, 8, 2});
    int largest = board.LargestGroupSlot(-1);
    ASSERT_EQ(largest, 0);
    EXPECT_TRUE(board.IsInTruePosition(largest));
    // Card 0 misses 3 below; card 1 misses 2 on its right and 4 below.
    EXPECT_EQ(board.MissingNeighbours(largest), (std::vector<int>{3, 2, 4}));
    MovePlan plan = board.PlanTruePosition(largest, board.GroupOf(2));
    ASSERT_TRUE(plan.accepted);
    EXPECT_EQ(plan.moving, std::vector<int>{2});
    EXPECT_EQ(plan.displaced, std::vector<int>{5});
    board.ApplyTruePosition(plan);
    EXPECT_EQ(board.CardAt(2), 2);
    EXPECT_EQ(board.CardAt(8), 5);  // the pushed card takes the freed slot
    // A pair out of place whose chosen neighbour already sits home: nothing can move.
    JigsawBoard away = Layout(3, 3, {4, 6, 2, 8, 0, 1, 3, 7, 5});
    ASSERT_EQ(away.LargestGroupSlot(-1), 4);
    EXPECT_FALSE(away.PlanTruePosition(4, away.GroupOf(2)).accepted);
    // Ties keep the group remembered from an earlier use.
    EXPECT_EQ(away.LargestGroupSlot(4), 4);
}

}  // namespace

namespace {

using Minigame::Tessarine::GridConfig;
using Minigame::Tessarine::PieceManager;

TEST(JigsawDealTest, ABrokenDealBecomesASeededShuffleAndAShortTutorialOrderIsIgnored) {
    GridConfig level;  // 3 x 3
    level.indexPieceInit = {8, 7, 6, 5, 4, 3, 2, 1, 0};
    const std::vector<int> tutorial{0, 2, 1, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(PieceManager::DealOrder(level, tutorial, true, 1), tutorial);
    EXPECT_EQ(PieceManager::DealOrder(level, {0, 2, 1}, true, 1), level.indexPieceInit);
    level.indexPieceInit = {0, 0, 1, 2, 3, 4, 5, 6, 7};
    std::vector<int> shuffled = PieceManager::DealOrder(level, tutorial, false, 7);
    EXPECT_TRUE(JigsawBoard::IsPermutation(shuffled, 9));
    EXPECT_EQ(shuffled, PieceManager::DealOrder(level, tutorial, false, 7));  // the same seed, the same deal
    level.indexPieceInit.clear();
    EXPECT_TRUE(JigsawBoard::IsPermutation(PieceManager::DealOrder(level, tutorial, false, 3), 9));
}

// The picture is cut in whole pixels, row 0 at the top of the picture (texture rows count from the
// bottom), and the remainder at the right and top edges belongs to no tile.
TEST(JigsawGridTest, SliceCutsWholePixelTilesFromTheTopRow) {
    Minigame::Tessarine::GridConfig config;
    config.cols = 3;
    config.rows = 2;
    config.Slice();  // no picture: nothing
    EXPECT_TRUE(config.sprites.empty());
    EXPECT_EQ(config.spritePieceComplete, nullptr);

    config.sourceTexture = std::make_shared<engine::Texture2D>(1000, 501, engine::Color::white(), "pic");
    config.Slice();
    ASSERT_NE(config.spritePieceComplete, nullptr);
    EXPECT_EQ(config.spritePieceComplete->textureRect.width, 1000.0f);
    EXPECT_EQ(config.spritePieceComplete->textureRect.height, 501.0f);
    EXPECT_EQ(config.spritePieceComplete->pivot.x, 0.5f);
    ASSERT_EQ(config.sprites.size(), 6u);
    struct Tile {
        int k;
        float x, y;
    };
    for (Tile t : {Tile{0, 0, 250}, Tile{2, 666, 250}, Tile{3, 0, 0}, Tile{5, 666, 0}}) {
        const engine::Rect& r = config.sprites[static_cast<size_t>(t.k)]->textureRect;
        EXPECT_EQ(r.x, t.x) << t.k;
        EXPECT_EQ(r.y, t.y) << t.k;
        EXPECT_EQ(r.width, 333.0f) << t.k;
        EXPECT_EQ(r.height, 250.0f) << t.k;
        EXPECT_EQ(config.sprites[static_cast<size_t>(t.k)]->pivot.y, 0.5f) << t.k;
    }
}

}  // namespace
