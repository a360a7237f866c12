#pragma once

namespace engine {
class Scene;
}

// The scream-to-fly toy: one flight per run, scored by its distance. It runs as an entry of the list
// without LEVEL_NAME values, under the scream-chicken family. The flight happens in depth (forward) and
// height; the camera watches it side-on, so depth is drawn as the screen's x.
class ChickenFlySceneBuilder {
public:
    static constexpr const char* kWord = "CHICKEN_FLY";
    static constexpr const char* kTitle = "Chicken Fly";
    static constexpr float kOrthoSize = 6.0f;

    static void Build(engine::Scene& scene);
};
