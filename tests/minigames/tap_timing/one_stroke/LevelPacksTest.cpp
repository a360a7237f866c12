/*
 * Checks the packed level texts of the one-stroke puzzle and the parser that reads them. The first
 * two tests walk the default catalogue: a pack and a level number give a path, PackedResources
 * returns its text, and ParseLevelText turns that into columns, rows and a path of cell ids. One
 * looks at each level's shape, the other compares the levels within a pack. The last test needs no
 * resources and feeds literal texts straight to the parser.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "engine/storage/PackedResources.h"
#include "minigames/tap_timing/one_stroke/GameDefine.h"
#include "minigames/tap_timing/one_stroke/GameManager.h"
#include "minigames/tap_timing/one_stroke/LevelText.h"

namespace {

using OnelineGame::GameManager;
using OnelineGame::LevelLayout;
using OnelineGame::PackName;
using OnelineGame::PackType;
using OnelineGame::ParseLevelText;

// Every authored level of every pack of the catalogue reads, and its path is one stroke: each step goes to
// an orthogonal neighbour inside the grid and no cell comes twice. Boards grow from 3 x 3 to 8 x 10.
TEST(OneStrokeLevelPacks, EveryPackedLevelIsOneStrokeInsideItsGrid) {
    engine::PackedResources resources;
    // Level paths resolve against this folder, so it has to be added before the first ReadText.
    resources.AddRoomFolder(GameManager::kDataFolder);
    OnelineGame::GameTypeConfig catalogue = OnelineGame::DefaultGameTypeConfig();
    ASSERT_EQ(catalogue.listGames.size(), 1u);
    const auto& game = catalogue.listGames.front();
    ASSERT_EQ(game.levelPacks.size(), 4u);
    int largest = 0;
    for (int p = 0; p < 4; ++p) {
        const auto& pack = game.levelPacks[static_cast<size_t>(p)];
        // A pack's place in the catalogue must equal its enum value; the check for p == 0 further
        // down relies on it.
        EXPECT_EQ(static_cast<int>(pack.packType), p);
        EXPECT_GE(pack.LevelsCount, 30);
        for (int level = 1; level <= pack.LevelsCount; ++level) {
            std::string path = GameManager::LevelPath(game.gameName, PackName(pack.packType), level);
            SCOPED_TRACE(path);
            auto text = resources.ReadText(path + ".txt");
            // An assertion, not an expectation: the text is dereferenced next, and an empty
            // optional must not be.
            ASSERT_TRUE(text.has_value());
            std::string error;
            auto layout = ParseLevelText(*text, &error);
            ASSERT_TRUE(layout.has_value()) << error;
            // At least four fifths of the board must be open, rounded down: a 3 x 3 board gives 9
            // * 4 / 5 = 7 cells, an 8 x 10 board 64.
            EXPECT_GE(layout->path.size(), static_cast<size_t>(layout->columns * layout->rows) * 4 / 5);
            for (size_t i = 1; i < layout->path.size(); ++i) {
                int a = layout->path[i - 1];
                int b = layout->path[i];
                // Ids run row by row, so column is id % columns and row is id / columns. With 3
                // columns, 2 to 3 gives dc 2 and dr 1: consecutive ids across a row's end are no
                // neighbours.
                int dc = std::abs(a % layout->columns - b % layout->columns);
                int dr = std::abs(a / layout->columns - b / layout->columns);
                EXPECT_EQ(dc + dr, 1) << "step " << i << ": " << a << " -> " << b;
            }
            largest = std::max(largest, layout->columns * layout->rows);
            if (p == 0 && level == 1) {
                EXPECT_EQ(layout->columns, 3);
                EXPECT_EQ(layout->rows, 3);
            }
        }
        // Nothing beyond the authored count.
        EXPECT_FALSE(resources.Exists(
            GameManager::LevelPath(game.gameName, PackName(pack.packType), pack.LevelsCount + 1) + ".txt"));
    }
    // Fails both when a board exceeds 80 cells and when none reaches that size.
    EXPECT_EQ(largest, 80);
}

// No two levels of a pack are the same puzzle: the same board with the same open cells and start cell.
TEST(OneStrokeLevelPacks, TheLevelsOfAPackAreDistinctPuzzles) {
    engine::PackedResources resources;
    resources.AddRoomFolder(GameManager::kDataFolder);
    OnelineGame::GameTypeConfig catalogue = OnelineGame::DefaultGameTypeConfig();
    const auto& game = catalogue.listGames.front();
    for (const auto& pack : game.levelPacks) {
        // Made anew for each pack, so the same puzzle may appear in two packs.
        std::map<std::tuple<int, int, int, std::set<int>>, int> seen;
        for (int level = 1; level <= pack.LevelsCount; ++level) {
            std::string path = GameManager::LevelPath(game.gameName, PackName(pack.packType), level);
            auto text = resources.ReadText(path + ".txt");
            ASSERT_TRUE(text.has_value()) << path;
            auto layout = ParseLevelText(*text);
            ASSERT_TRUE(layout.has_value()) << path;
            // The set drops the drawing order: two different strokes over the same cells from the
            // same start count as one puzzle.
            std::set<int> open(layout->path.begin(), layout->path.end());
            // On a duplicate key emplace keeps the earlier entry, so the message can name the
            // level first seen with it.
            auto [at, fresh] = seen.emplace(
                std::make_tuple(layout->columns, layout->rows, layout->path.front(), open), level);
            EXPECT_TRUE(fresh) << path << " is the same puzzle as level " << at->second;
        }
    }
}

// A malformed text is refused with its reason; spaces around fields are allowed.
TEST(OneStrokeLevelPacks, MalformedTextsAreRefused) {
    struct Case {
        const char* text;
        bool ok;
    };
    // A 3 x 2 board has ids 0 to 5, hence 6 is refused. The path may leave cells out, as the
    // second case does. 99999999999 and the product 100000 * 100000 both exceed a 32-bit int.
    for (const Case& c :
         {Case{"3,2,0,1,2,5,4,3", true}, Case{" 3 , 2 ,0, 1\n", true}, Case{"", false}, Case{"3,2", false},
          Case{"3,x,0", false}, Case{"3,2,0,1.5", false}, Case{"3,2,0,,1", false}, Case{"0,2,0", false},
          Case{"3,-1,0", false}, Case{"3,2,6", false}, Case{"3,2,-1", false}, Case{"3,2,0,1,0", false},
          Case{"3,2,99999999999", false}, Case{"100000,100000,0", false},
          // Steps that are not one stroke: across the row's end, diagonal, over a cell, back to the start.
          Case{"3,2,2,3", false}, Case{"3,2,0,4", false}, Case{"3,2,0,2", false}, Case{"3,2,5,0", false},
          Case{"1,3,0,1,2", true}}) {
        SCOPED_TRACE(c.text);
        std::string error;
        auto layout = ParseLevelText(c.text, &error);
        EXPECT_EQ(layout.has_value(), c.ok) << error;
        if (!c.ok) {
            EXPECT_FALSE(error.empty());
        }
    }
    std::string error;
    // Only the step from 2 to 3 is wrong here, so the exact message also pins which step gets
    // reported.
    EXPECT_FALSE(ParseLevelText("3,2,0,1,2,3,4,5", &error));
    EXPECT_EQ(error, "the step from cell 2 to cell 3 does not go to a neighbour");
    auto layout = ParseLevelText("3,2,0,1,2,5,4,3");
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->columns, 3);
    EXPECT_EQ(layout->rows, 2);
    EXPECT_EQ(layout->path, (std::vector<int>{0, 1, 2, 5, 4, 3}));
}

}  // namespace
