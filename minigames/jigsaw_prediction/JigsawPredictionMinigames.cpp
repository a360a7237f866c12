/*
 * Fills the minigame table with the family's scene build functions. Only function pointers are
 * passed on, so no scene is built here. Three entries are keyed by a level name; the princess
 * pictures have none and go in under their own word and title.
 */
#include "minigames/jigsaw_prediction/JigsawPredictionMinigames.h"

#include "core/game/MinigameTable.h"
#include "minigames/jigsaw_prediction/jigsaw/TessarineSceneBuilder.h"
#include "minigames/jigsaw_prediction/prediction/PredictionSceneBuilder.h"
#include "minigames/jigsaw_prediction/rush_home/RushHomeSceneBuilder.h"

void RegisterJigsawPredictionMinigames(Pelican::MinigameTable& table) {
    table.Add(LEVEL_NAME::LVL_RUSH_HOME, Minigames::TobiRK::RushHome::RushHomeSceneBuilder::Build);
    table.Add(LEVEL_NAME::LVL_PREDICTION, Minigame::Prediction::PredictionSceneBuilder::Build);
    // This entry and the princess one below share a builder class but not a build function, so a
    // change to the shared jigsaw affects both.
    table.Add(LEVEL_NAME::LVL_TESSARINE, Minigame::Tessarine::TessarineSceneBuilder::Build);
    // The princess pictures run on the same jigsaw in its own mode, with their own saved progress.
    table.AddUnnamed(Minigame::Tessarine::TessarineSceneBuilder::kPrincessWord,
                     Minigame::Tessarine::TessarineSceneBuilder::BuildPrincess,
                     Minigame::Tessarine::TessarineSceneBuilder::kPrincessTitle);
}
