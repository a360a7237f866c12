#include "minigames/board_arcade/BoardArcadeMinigames.h"

#include "core/game/MinigameTable.h"
#include "minigames/board_arcade/tictactoe/TicTacToeSceneBuilder.h"

void RegisterBoardArcadeMinigames(Pelican::MinigameTable& table) {
    table.Add(LEVEL_NAME::LVL_TIC_TAC_TOE, TicTacToe::SamoLD::TicTacToeSceneBuilder::Build);
}
