#pragma once

#include <string>
#include <vector>

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace FlappyDunk::SamoLD {

// Builds the flappy-dunk scene in code: the game's camera and background, the ball, the course with its
// pool, the ground, the start and pause panels and the shared revive, score and skin screens.
class FlappyDunkSceneBuilder {
public:
    static constexpr float kOrthoSize = 9.0f;
    static constexpr float kGroundY = -8.6f;

    static void Build(engine::Scene& scene);
    static void RegisterSprites(engine::Engine& engine);
    static const std::vector<std::string>& BallSkins();
};

}  // namespace FlappyDunk::SamoLD
