#pragma once

namespace engine {
class Scene;
}

namespace Challenge::CatchCandy {

// The candy catch: the wanted candy and its count under the countdown, the falling candies and the box at
// the bottom, the tutorial hand and the shared end screens.
struct CatchCandySceneBuilder {
    static constexpr const char* kWord = "catchcandy";
    static constexpr const char* kTitle = "Catch Candy";
    static constexpr float kCountdownSeconds = 25.0f;
    static constexpr float kSpawnSeconds = 0.6f;
    static constexpr float kTop = 12.5f;
    static constexpr float kBoxY = -7.5f;
    static void Build(engine::Scene& scene);
};

}  // namespace Challenge::CatchCandy
