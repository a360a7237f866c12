#pragma once

#include <string>
#include <vector>

#include "minigames/jigsaw_prediction/prediction/FlagManager.h"
#include "minigames/jigsaw_prediction/prediction/Level.h"

namespace engine {
class Engine;
}

namespace Minigame::Prediction {

// The toys' templates: each builds a fresh instance under a parent, laid out for the scene's camera
// (16 units tall, 9 wide).
namespace PredictionTemplates {

void RegisterSprites(engine::Engine& engine);

enum class BallLook { Number, Word, Picture };
Template<Player> Ball(const std::string& sprite);
Template<Barrier> BarrierTemplate(bool left, int animType, const std::string& sprite);
Template<UiLevel> TextTemplate(BallLook look);

struct CardLayout {
    int cards = 3;
    bool slideOneByOne = false;
    bool swapImage = true;
    bool halo = false;
    bool covers = true;
};
Template<BlessingFilterControler> Blessing(CardLayout layout);
Template<MonthFilterControler> Months();
// The ricochet arena with its flags.
Template<FlagManager> Ricochet(std::vector<Flag> flags, FlagManager::TypeInstiate layout,
                               const std::string& question);

}  // namespace PredictionTemplates

}  // namespace Minigame::Prediction
