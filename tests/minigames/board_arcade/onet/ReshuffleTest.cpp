/*
 * Runs the reshuffle on small drawn boards, through the checker in the first test and by direct
 * call in the others. Time is then advanced past the passes, and the running flag, pass count, log
 * and home button show how it ended. The home button is locked during a reshuffle and must be
 * usable again whether a path was found, the passes ran out or a pair was placed by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Button.h"
#include "tests/minigames/board_arcade/onet/OnetBoardFixture.h"

namespace {

using onettest::OnetBoardTest;

class ReshuffleTest : public OnetBoardTest {
protected:
    void SetUp() override {
        OnetBoardTest::SetUp();
        home = scene_->CreateObject("Home")->AddComponent<engine::Button>();
        game->HomeButton = home;
    }
    // Sorting drops the positions: rows "AB" and "BA" give "AABB", as do "AA" and "BB". Equal
    // strings before and after therefore mean that no tile was lost, added or turned into another
    // kind.
    std::string Kinds() {
        std::string s;
        for (const auto& row : Picture()) s += row;
        std::sort(s.begin(), s.end());
        return s;
    }
    engine::Button* home = nullptr;
};

TEST_F(ReshuffleTest, ABoardWithoutAJoinablePairIsReshuffledForFreeUntilOneExists) {
    // The only pair, A, needs three bends.
    Draw({"......", ".ABCD.", ".EFAG.", "......"});
    std::string before = Kinds();
    game->remainedShuffles = 1;
    checker->CheckAndReshuffle();
    EXPECT_TRUE(reshuffle->IsRunning());
    EXPECT_FALSE(home->interactable());
    RunSeconds(5.0);
    EXPECT_FALSE(reshuffle->IsRunning());
    EXPECT_TRUE(home->interactable());
    EXPECT_TRUE(reshuffle->HasValidPath());
    // The same tiles over the same cells; the free reshuffle used no count.
    EXPECT_EQ(Kinds(), before);
    for (const auto& row : Picture()) {
        EXPECT_EQ(row.front(), '.');
        EXPECT_EQ(row.back(), '.');
    }
    EXPECT_EQ(game->remainedShuffles, 1);
    // Counts the tiles whose local x differs from their column; zero means the moved tiles came to
    // rest on their cells.
    int x = 0;
    for (int cx = 0; cx < board->Width(); ++cx)
        for (int cy = 0; cy < board->Height(); ++cy) {
            Onet::Tile* t = board->At(cx, cy);
            x += t->transform()->localPosition().x == static_cast<float>(cx) ? 0 : 1;
        }
    EXPECT_EQ(x, 0);
}

TEST_F(ReshuffleTest, TwoTilesLeftOfOneKindNeedOnePass) {
    // With no other tile to block them, two tiles can be joined from whatever cells they land in,
    // so the first pass must do.
    Draw({"......", ".A....", "....A.", "......"});
    reshuffle->Reshuffle(false, false);
    RunSeconds(1.0);
    EXPECT_EQ(reshuffle->lastPasses, 1);
}

TEST_F(ReshuffleTest, WithNoKindTwiceItStopsAfterItsPassesWithAnErrorAndGivesHomeBack) {
    Draw({".....", ".ABC.", ".DEF.", "....."});
    reshuffle->Reshuffle(false, false);
    // The wait grows with the pass limit, half a second for each pass and one second to spare.
    RunSeconds(Onet::ReshuffleTiles::kMaxPasses * 0.5 + 1.0);
    EXPECT_FALSE(reshuffle->IsRunning());
    EXPECT_EQ(reshuffle->lastPasses, Onet::ReshuffleTiles::kMaxPasses);
    EXPECT_TRUE(log_.Contains("reshuffle found no kind with two tiles left"));
    EXPECT_TRUE(home->interactable());
}

TEST_F(ReshuffleTest, PastItsPassesItPutsTwoOfAKindSideBySide) {
    // A full 5 x 5 of single kinds and one pair: most layouts leave the pair apart.
    std::vector<std::string> rows{"......."};
    for (int r = 0; r < 5; ++r) rows.push_back(".ccccc.");
    rows.push_back(".......");
    Draw(rows);
    int n = 0;
    // Renaming gives 23 single kinds, "0" to "22", and two B at (3, 2) and (3, 4). A tile lies
    // between the B and neither touches a free cell, so they cannot be joined at the start.
    for (int x = 1; x <= 5; ++x)
        for (int y = 1; y <= 5; ++y)
            board->At(x, y)->gameObject()->setName(x == 3 && (y == 2 || y == 4) ? std::string("B")
                                                                                : std::to_string(n++));
    // One pass is the whole allowance, so a first layout that leaves the B apart leads straight to
    // the side by side placement.
    reshuffle->maxPasses = 1;
    reshuffle->Reshuffle(false, false);
    RunSeconds(1.0);
    EXPECT_FALSE(reshuffle->IsRunning());
    EXPECT_EQ(reshuffle->lastPasses, 1);
    EXPECT_TRUE(log_.Contains("reshuffle placed a pair side by side"));
    EXPECT_TRUE(reshuffle->HasValidPath());
    EXPECT_TRUE(home->interactable());
}

}  // namespace
