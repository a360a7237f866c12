#pragma once

namespace engine {
class Scene;
}

namespace Minigame::Prediction {

// Builds the prediction scene: its camera and backdrop, the bouncing-ball arena, the manager with the
// containers the toys are built under, the chooser, the in-level overlay and the win screen.
class PredictionSceneBuilder {
public:
    static void Build(engine::Scene& scene);
};

}  // namespace Minigame::Prediction
