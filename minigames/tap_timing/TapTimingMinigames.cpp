/*
 * Ties each tap-timing game to the function that builds its scene, so that the minigame table can
 * open it later. Only function pointers are handed over, so registering builds no scene.
 */
#include "minigames/tap_timing/TapTimingMinigames.h"

#include "core/LevelName.h"
#include "core/game/MinigameTable.h"
#include "minigames/tap_timing/baseball/BaseballSceneBuilder.h"
#include "minigames/tap_timing/beat_jumping/BeatJumpingSceneBuilder.h"
#include "minigames/tap_timing/horse_racing/HorseRacingSceneBuilder.h"
#include "minigames/tap_timing/mouse_smash/MouseSmashSceneBuilder.h"
#include "minigames/tap_timing/one_stroke/OneStrokeSceneBuilder.h"
#include "minigames/tap_timing/pierce_fruit/PierceFruitSceneBuilder.h"
#include "minigames/tap_timing/throwing/ThrowingBallSceneBuilder.h"

void RegisterTapTimingMinigames(Pelican::MinigameTable& table) {
    // One line per game, in the order of their hub tiles.
    table.Add(LEVEL_NAME::LVL_THROWING_BALL, MiniGame::ThrowingBall::ThrowingBallSceneBuilder::Build);
    table.Add(LEVEL_NAME::LVL_HORSE_RACING, MiniGame::HorseRacing::HorseRacingSceneBuilder::Build);
    // This builder and the three after it share the HorseRacing namespace with the racing game, so
    // the namespace does not tell the games apart; the level name does.
    table.Add(LEVEL_NAME::LVL_MOUSE_SMASH, MiniGame::HorseRacing::MouseSmashSceneBuilder::Build);
    table.Add(LEVEL_NAME::LVL_JUMPING_MYSTERY, MiniGame::HorseRacing::BeatJumpingSceneBuilder::Build);
    table.Add(LEVEL_NAME::LVL_BASE_BALL, MiniGame::HorseRacing::BaseballSceneBuilder::Build);
    table.Add(LEVEL_NAME::LVL_PIERCE_FRUIT, MiniGame::HorseRacing::PierceFruitSceneBuilder::Build);
    // This game has no LEVEL_NAME entry, so the builder itself supplies the word and title it is
    // registered under.
    table.AddUnnamed(OnelineGame::OneStrokeSceneBuilder::kWord, OnelineGame::OneStrokeSceneBuilder::Build,
                     OnelineGame::OneStrokeSceneBuilder::kTitle);
}
