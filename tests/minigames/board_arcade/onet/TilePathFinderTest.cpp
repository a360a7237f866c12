/*
 * Checks the path search on drawn boards, where letters are tiles and dots are free cells. Each
 * table case asks for the plain yes or no and for the shortest path, then walks that path cell by
 * cell, so the two answers and the route itself must agree. A separate test fixes the exact list
 * of cells returned for a path with one bend.
 */
#include <gtest/gtest.h>

#include "tests/minigames/board_arcade/onet/OnetBoardFixture.h"

namespace {

using onettest::OnetBoardTest;
using Cell = Onet::TilePathFinder::Cell;

struct PathCase {
    const char* name;
    std::vector<std::string> rows;
    // The two tiles, as drawn: column and row from the top.
    int ax, arow, bx, brow;
    bool joinable;
    // Steps of the shortest path (0 when there is none).
    int length;
};

class TilePathFinderTest : public OnetBoardTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(TilePathFinderTest, JoinsThroughEmptyCellsWithAtMostTwoBends) {
    const PathCase& c = GetParam();
    Draw(c.rows);
    Onet::Tile* a = At(c.ax, c.arow);
    Onet::Tile* b = At(c.bx, c.brow);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(finder->IsPathValid(a, b), c.joinable);
    Onet::TilePathFinder::Path path = finder->ShortestPath(a, b);
    // A refused pair gives an empty path, whose distance must be 0.
    EXPECT_EQ(static_cast<int>(Onet::TilePathFinder::GetTotalDistance(path)), c.length);
    if (!path.empty()) {
        EXPECT_EQ(path.front(), (Cell{a->cellX, a->cellY}));
        EXPECT_EQ(path.back(), (Cell{b->cellX, b->cellY}));
        // Every cell the path covers lies on the grid and is free, apart from its two ends.
        for (size_t i = 1; i < path.size(); ++i) {
            // The signs give the direction of one stretch: from (1, 1) to (4, 1) they are 1 and 0,
            // and the walk visits x 2, 3 and 4.
            int dx = path[i].x > path[i - 1].x ? 1 : path[i].x < path[i - 1].x ? -1 : 0;
            int dy = path[i].y > path[i - 1].y ? 1 : path[i].y < path[i - 1].y ? -1 : 0;
            EXPECT_TRUE(dx == 0 || dy == 0);
            for (Cell p = path[i - 1]; !(p == path[i]);) {
                // Moving on before looking skips the first tile, which is not empty; the last one
                // is let through by the comparison below.
                p = {p.x + dx, p.y + dy};
                ASSERT_TRUE(board->Inside(p.x, p.y));
                Onet::Tile* t = board->At(p.x, p.y);
                if (!(p == path.back())) {
                    EXPECT_TRUE(t->isEmpty) << c.name << " at " << p.x << "," << p.y;
                }
            }
        }
    }
}

// Lengths count steps. The blocked row goes up 1, across 2 and down 1, which makes 4, and the last
// case goes 1 + 4 + 1 = 6. In the case that must stay on the grid the tiles fill the top row with
// no free ring above, so there is no way round.
INSTANTIATE_TEST_SUITE_P(
    Shapes, TilePathFinderTest,
    ::testing::Values(
        PathCase{"neighbours", {"....", ".AA.", "...."}, 1, 1, 2, 1, true, 1},
        PathCase{"blocked row goes round through the ring",
                 {".....", ".ABA.", ".CCC.", "....."},
                 1,
                 1,
                 3,
                 1,
                 true,
                 4},
        PathCase{"one bend over 3 + 2 cells",
                 {".......", "....A..", ".......", ".A.....", "......."},
                 1,
                 3,
                 4,
                 1,
                 true,
                 5},
        PathCase{"three bends are refused", {"......", ".ABCD.", ".EFAG.", "......"}, 1, 1, 3, 2, false, 0},
        PathCase{"a path never leaves the grid", {"ABA", "CDC", "..."}, 0, 0, 2, 0, false, 0},
        PathCase{"a tile of the same kind in between blocks the line",
                 {"......", ".AAB.A", "......"},
                 1,
                 1,
                 5,
                 1,
                 true,
                 6}),
    [](const ::testing::TestParamInfo<PathCase>& p) {
        std::string n = p.param.name;
        // Test names may hold only letters, digits and underscores, so "3 + 2" becomes "3___2".
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

// The drawn path of a one-bend match lists the first tile, the corner and every cell after it: a 3 + 2
// path has segments of 3, 1 and 1 steps.
TEST_F(OnetBoardTest, OneBendPathListsTheCornerAndTheCellsAfterIt) {
    Draw({".......", "....A..", ".......", ".A.....", "......."});
    // Rows are given from the top but cells count y from the bottom: of five rows, row 3 is y 1
    // and row 1 is y 3.
    Onet::TilePathFinder::Path path = finder->ShortestPath(At(1, 3), At(4, 1));
    std::vector<Cell> expected{{1, 1}, {4, 1}, {4, 2}, {4, 3}};
    EXPECT_EQ(path, expected);
}

}  // namespace
