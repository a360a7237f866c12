#include "minigames/jigsaw_prediction/JigsawPredictionMinigames.h"

#include "core/game/MinigameTable.h"
#include "minigames/jigsaw_prediction/prediction/PredictionSceneBuilder.h"
#include "minigames/jigsaw_prediction/rush_home/RushHomeSceneBuilder.h"

void RegisterJigsawPredictionMinigames(Pelican::MinigameTable& table) {
    table.Add(LEVEL_NAME::LVL_RUSH_HOME, Minigames::TobiRK::RushHome::RushHomeSceneBuilder::Build);
    table.Add(LEVEL_NAME::LVL_PREDICTION, Minigame::Prediction::PredictionSceneBuilder::Build);
}
