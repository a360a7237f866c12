#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/LevelName.h"
#include "engine/ui/UiDriver.h"
#include "minigames/board_arcade/tictactoe/TicTacToeSceneBuilder.h"
#include "tests/support/game/AllOrNothingFixture.h"

namespace {

class TicTacToeWinKillTest : public testsupport::AllOrNothingTest {};

// A won game killed after any of its store writes keeps its raised level and its win records together.
TEST_F(TicTacToeWinKillTest, AWinKeepsItsLevelAndItsRecordsTogether) {
    ExpectAllOrNothing(
        {"tic-tac-toe win",
         [this] {
             engine::UiDriver driver(E());
             if (!ClickHubTile(driver, LEVEL_NAME::LVL_TIC_TAC_TOE)) return false;
             RunSeconds(2.0);
             bool chosen = driver.Click("TicTacToeCanvas/MenuPopup/Panel/BtnPVE") &&
                           driver.Click("TicTacToeCanvas/DifficultyMenu/Panel/BtnMedium");
             RunFrames(2);
             return chosen;
         },
         [this] {
             // The middle level blocks or takes the first free cell: this line forks it.
             engine::UiDriver driver(E());
             const std::pair<int, int> moves[] = {{0, 0}, {1, 1}, {1, 0}, {2, 0}};
             for (auto [r, c] : moves) {
                 if (!driver.Click("GridController/Tile_" + std::to_string(r) + "_" + std::to_string(c)))
                     return false;
                 RunSeconds(0.7);
             }
             RunSeconds(2.0);
             return true;
         },
         {TicTacToe::SamoLD::TicTacToeSceneBuilder::kLevelKey, "winNormal", "main_total_win"}});
}

}  // namespace
