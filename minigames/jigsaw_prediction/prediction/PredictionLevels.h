#pragma once

#include <vector>

#include "minigames/jigsaw_prediction/prediction/Level.h"

namespace engine {
class Engine;
}

namespace Minigame::Prediction {

// The prediction levels in chooser order, with the sprites they show.
std::vector<Level> PredictionLevels();
void RegisterPredictionLevelSprites(engine::Engine& engine);

}  // namespace Minigame::Prediction
