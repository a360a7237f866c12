/*
 * Fills the minigame table with the board and arcade games by pairing each level name with the
 * function that builds its scene. The Build functions are only handed over here, not called.
 */
#include "minigames/board_arcade/BoardArcadeMinigames.h"

#include "core/game/MinigameTable.h"
#include "minigames/board_arcade/drawstickman/DrawStickManSceneBuilder.h"
#include "minigames/board_arcade/flappydunk/FlappyDunkSceneBuilder.h"
#include "minigames/board_arcade/knifehit/KnifeHitSceneBuilder.h"
#include "minigames/board_arcade/ludo/LudoSceneBuilder.h"
#include "minigames/board_arcade/onet/classic/OnetClassicSceneBuilder.h"
#include "minigames/board_arcade/onet/puzzle/OnetPuzzleSceneBuilder.h"
#include "minigames/board_arcade/speedtap/SpeedTapSceneBuilder.h"
#include "minigames/board_arcade/taptoshoot/TapToShootSceneBuilder.h"
#include "minigames/board_arcade/tictactoe/TicTacToeSceneBuilder.h"

// A new game needs its scene builder's include above and one Add line here. The level name doesn't
// always resemble the builder's: LVL_THIEF_PUZZLE belongs to DrawStickMan and LVL_SHOOTING_ZORVIK
// to TapToShoot, so look a game up by its line in this list.
void RegisterBoardArcadeMinigames(Pelican::MinigameTable& table) {
    table.Add(LEVEL_NAME::LVL_ONET_PUZZLE, OnetPuzzle::SamoLD::OnetPuzzleSceneBuilder::Build);
    table.Add(LEVEL_NAME::LVL_ONET_CLASSIC, OnetPuzzleClassic::SamoLD::OnetClassicSceneBuilder::Build);
    table.Add(LEVEL_NAME::LVL_TIC_TAC_TOE, TicTacToe::SamoLD::TicTacToeSceneBuilder::Build);
    table.Add(LEVEL_NAME::LVL_KNIFE_HIT, KnifeHit::SamoLD::KnifeHitSceneBuilder::Build);
    table.Add(LEVEL_NAME::LVL_SHOOTING_ZORVIK, TapToShoot::SamoLD::TapToShootSceneBuilder::Build);
    table.Add(LEVEL_NAME::LVL_SPEED_TAPPING, SpeedTap::SamoLD::SpeedTapSceneBuilder::Build);
    table.Add(LEVEL_NAME::LVL_THIEF_PUZZLE, DrawStickMan::SamoLD::DrawStickManSceneBuilder::Build);
    table.Add(LEVEL_NAME::LVL_LUDO, Ludo::SamoLD::LudoSceneBuilder::Build);
    table.Add(LEVEL_NAME::LVL_FLAPPY_DUNK, FlappyDunk::SamoLD::FlappyDunkSceneBuilder::Build);
}
