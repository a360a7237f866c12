/*
 * Fills the minigame table with the make-up family's builder functions, each stored under a level
 * name or, for the last one, under a word. Only the functions are handed over; none of them is
 * called here.
 */
#include "minigames/makeup/MakeUpMinigames.h"

#include "core/game/MinigameTable.h"
#include "minigames/makeup/cutdress/CutDressSceneBuilder.h"
#include "minigames/makeup/drawpuzzle/DrawPuzzleSceneBuilder.h"
#include "minigames/makeup/flappy/FlappySceneBuilder.h"
#include "minigames/makeup/keyboard/KeyboardSceneBuilder.h"
#include "minigames/makeup/makeup/MakeUpSceneBuilder.h"
#include "minigames/makeup/wakeup/TapWakeUpSceneBuilder.h"

void RegisterMakeUpMinigames(Pelican::MinigameTable& table) {
    using TobiRK::Minigame::MakeUpASMR::MakeUpSceneBuilder;
    table.Add(LEVEL_NAME::LVL_MAKE_UP_HUMAN, MakeUpSceneBuilder::BuildHuman);
    table.Add(LEVEL_NAME::LVL_MAKE_UP_BODY, MakeUpSceneBuilder::BuildBody);
    table.Add(LEVEL_NAME::LVL_CUT_DRESS, TobiRK::Minigame::CutDress::CutDressSceneBuilder::Build);
    table.Add(LEVEL_NAME::LVL_KEYBOARD, KeyboardSceneBuilder::Build);
    table.Add(LEVEL_NAME::LVL_TAP_WAKE_UP, TobiRK::Minigame::TapWakeUp::TapWakeUpSceneBuilder::Build);
    table.Add(LEVEL_NAME::LVL_DRAW_PUZZLE, TobiRK::Minigame::DrawPuzze::DrawPuzzleSceneBuilder::Build);
    // This builder is added without a LEVEL_NAME entry, so its own kWord identifies it.
    table.AddUnnamed(Flappy::FlappySceneBuilder::kWord, Flappy::FlappySceneBuilder::Build);
}
