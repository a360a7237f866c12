#pragma once

namespace engine {
class Scene;
}

namespace Challenge::Kneading {

// Builds the shape-fitting and pop-it scene: its camera, the trays, the countdown and the end screens.
struct KneadingSceneBuilder {
    static constexpr const char* kWord = "kneading";
    static constexpr const char* kTitle = "Shape Pop";
    static void Build(engine::Scene& scene);
};

}  // namespace Challenge::Kneading
