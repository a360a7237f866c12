/*
 * Spawns whole boards from made-up themes and checks every cell: empty tiles on the outer ring,
 * pictures inside, and each kind an even number of times, as a board cleared in pairs needs. Each
 * case sets the mode, grid size and theme, spawns over an older board, and compares the counts
 * with its row in the table.
 */
#include <gtest/gtest.h>

#include <map>

#include "minigames/board_arcade/onet/TileSpawner.h"
#include "tests/minigames/board_arcade/onet/OnetBoardFixture.h"

namespace {

using onettest::OnetBoardTest;

struct SpawnCase {
    const char* name;
    bool classic;
    int width, height, templates;
    int pictures;
    // Each kind appears this many times, at least and at most.
    int minEach, maxEach;
    bool warned;
};

class TileSpawnerTest : public OnetBoardTest, public ::testing::WithParamInterface<SpawnCase> {};

TEST_P(TileSpawnerTest, FillsTheInnerCellsAndCountsWhatItPlaced) {
    const SpawnCase& c = GetParam();
    game->mode = c.classic ? &Onet::OnetMode::Classic() : &Onet::OnetMode::Level();
    game->gridWidth = c.width;
    game->gridHeight = c.height;
    game->gameState = Onet::GameState::MainMenu;
    auto* spawner = scene_->CreateObject("Spawner")->AddComponent<Onet::TileSpawner>();
    spawner->board = board;
    spawner->gameManager = game;
    Onet::ThemeData theme;
    for (int i = 0; i < c.templates; ++i) theme.tilePrefabs.push_back({std::to_string(i + 10), "K"});
    spawner->themes = {theme};
    spawner->tilePrefabs = theme.tilePrefabs;
    spawner->currentThemeData = theme;
    // A board is on screen from an earlier level: the new one replaces it.
    Draw({"....", ".AA.", "...."});
    // The size is set again because a 4 by 3 board has been drawn since, and the old tiles are
    // cleared before the new ones spawn.
    game->gridWidth = c.width;
    game->gridHeight = c.height;
    board->ClearBoard();
    spawner->InitiateGridSpawning();
    RunSeconds(0.6);

    ASSERT_EQ(board->Width(), c.width);
    ASSERT_EQ(board->Height(), c.height);
    std::map<std::string, int> kinds;
    int pictures = 0;
    for (int x = 0; x < c.width; ++x)
        for (int y = 0; y < c.height; ++y) {
            Onet::Tile* t = board->At(x, y);
            ASSERT_NE(t, nullptr) << x << "," << y;
            bool ring = x == 0 || y == 0 || x == c.width - 1 || y == c.height - 1;
            if (ring) {
                EXPECT_TRUE(t->isEmpty);
                EXPECT_EQ(t->Kind(), spawner->emptyTilePrefab.name);
                EXPECT_EQ(t->transform()->localScale().x, 1.0f);
            }
            if (t->isEmpty) continue;
            ++pictures;
            ++kinds[t->Kind()];
            EXPECT_EQ(t->transform()->localPosition().x, static_cast<float>(x));
        }
    EXPECT_EQ(pictures, c.pictures) << c.name;
    EXPECT_EQ(game->remainedTiles, c.pictures) << c.name;
    // A kind that was not placed has no entry here, so the minimum applies only to kinds on the
    // board: with 9 templates and 8 pictures, some stay out.
    for (auto& [kind, n] : kinds) {
        EXPECT_GE(n, c.minEach) << kind;
        EXPECT_LE(n, c.maxEach) << kind;
        EXPECT_EQ(n % 2, 0) << kind;
    }
    EXPECT_EQ(log_.Contains("Not enough tiles to fill the board properly!"), c.warned);
    if (c.classic) {
        EXPECT_NEAR(spawner->transform()->position().y, 0.66f, 1e-5);
    }
}

// The inner area is (width - 2) x (height - 2). 7 x 6 leaves 20 cells or 10 pairs: two rounds of 4
// templates use 8 pairs and the last 2 go to two kinds, hence 4 or 6 of each. 5 x 5 leaves 9
// cells, so one stays empty and the warning is logged. Classic places four of each: 15 templates
// fill all 60 cells, while 10 give 40 and leave 20 empty without a warning.
INSTANTIATE_TEST_SUITE_P(
    Boards, TileSpawnerTest,
    ::testing::Values(
        // 10 pairs from 4 templates: every template is drawn once before any is drawn again.
        SpawnCase{"level_7x6", false, 7, 6, 4, 20, 4, 6, false},
        SpawnCase{"level_odd_inner_count", false, 5, 5, 9, 8, 2, 2, true},
        SpawnCase{"classic_8x12", true, 8, 12, 15, 60, 4, 4, false},
        SpawnCase{"classic_short_theme", true, 8, 12, 10, 40, 4, 4, false}),
    [](const ::testing::TestParamInfo<SpawnCase>& p) { return std::string(p.param.name); });

}  // namespace
