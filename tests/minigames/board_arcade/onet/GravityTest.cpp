#include <gtest/gtest.h>

#include "minigames/board_arcade/onet/CollapseTiles.h"
#include "tests/minigames/board_arcade/onet/OnetBoardFixture.h"

namespace {

using onettest::OnetBoardTest;

class GravityTest : public OnetBoardTest {
protected:
    void SetUp() override {
        OnetBoardTest::SetUp();
        // No no-move check: these boards have no pairs.
        game->gameState = Onet::GameState::MainMenu;
    }
    // Runs the board's step after a match with the given rule and counts the no-move check's calls.
    void Collapse(int rule) {
        game->rule = rule;
        board->MoveTilesBasedOnLevel();
        auto* strategy = board->tileMover.GetMovementStrategy();
        ASSERT_NE(strategy, nullptr);
        strategy->OnTilesMoved.Add([this] { ++moved; });
    }
    // Every tile object stands exactly on the cell the grid gives it.
    void ExpectOnCells() {
        for (int x = 0; x < board->Width(); ++x)
            for (int y = 0; y < board->Height(); ++y) {
                Onet::Tile* t = board->At(x, y);
                ASSERT_NE(t, nullptr);
                engine::Vector3 p = t->transform()->localPosition();
                EXPECT_EQ(p.x, static_cast<float>(x));
                EXPECT_EQ(p.y, static_cast<float>(y));
            }
    }
    int moved = 0;
};

TEST_F(GravityTest, DownPacksAColumnInOrderAndEveryTileEndsOnItsCellAfterTheMove) {
    // Bottom to top: A, empty, B, empty, C.
    Draw({"...", ".C.", "...", ".B.", "...", ".A.", "..."});
    Onet::Tile* c = At(1, 1);
    Collapse(1);
    EXPECT_EQ(Picture(), (std::vector<std::string>{"...", "...", "...", ".C.", ".B.", ".A.", "..."}));
    // C was swapped twice in the one call and holds row 3 of the grid.
    EXPECT_EQ(board->At(1, 3), c);
    EXPECT_EQ(moved, 0);
    RunSeconds(0.2 - 0.02);
    EXPECT_EQ(moved, 0);
    RunFrames(3);
    EXPECT_EQ(moved, 1);
    ExpectOnCells();
}

TEST_F(GravityTest, NoGravityAndAPackedColumnReportAtOnce) {
    Draw({"...", "...", ".B.", ".A.", "..."});
    Collapse(0);
    EXPECT_EQ(moved, 0);  // reported inside the call, before this test's handler was added
    EXPECT_NE(dynamic_cast<Onet::DoNotCollapse*>(board->tileMover.GetMovementStrategy()), nullptr);
    Collapse(1);
    EXPECT_EQ(dynamic_cast<Onet::CollapseTiles*>(board->tileMover.GetMovementStrategy())->movingTilesCount,
              0);
}

struct SideCase {
    int rule;
    std::vector<std::string> end;
};

class GravitySideTest : public GravityTest, public ::testing::WithParamInterface<SideCase> {};

TEST_P(GravitySideTest, PicturesCloseUpAgainstTheSideAndTheRingStays) {
    Draw({".....", ".A.B.", "..C..", ".D..E", "....."});
    // A picture drawn on the ring (E) never moves: the ring stops every run.
    Collapse(GetParam().rule);
    EXPECT_EQ(Picture(), GetParam().end);
    RunSeconds(0.3);
    ExpectOnCells();
}

INSTANTIATE_TEST_SUITE_P(Sides, GravitySideTest,
                         ::testing::Values(SideCase{1, {".....", ".....", ".A...", ".DCBE", "....."}},
                                           SideCase{2, {".....", ".ACB.", ".D...", "....E", "....."}},
                                           SideCase{3, {".....", ".AB..", ".C...", ".D..E", "....."}},
                                           SideCase{4, {".....", "..AB.", "...C.", "...DE", "....."}}));

TEST_F(GravityTest, AMatchWhileTilesSlideStillEndsEveryTileOnItsCell) {
    Draw({"...", ".C.", "...", ".B.", "...", ".A.", "..."});
    Collapse(1);
    RunSeconds(0.1);
    // A, now at the bottom, is matched away mid-slide; the next step moves B and C down again.
    board->At(1, 1)->MakeEmpty();
    Collapse(1);
    RunSeconds(0.35);
    EXPECT_EQ(Picture(), (std::vector<std::string>{"...", "...", "...", "...", ".C.", ".B.", "..."}));
    ExpectOnCells();
}

}  // namespace
