#pragma once

namespace engine {
class Scene;
}

namespace Challenge::DrawLine {

// The circle length game's scene: the saved level's outlines, bar and finger marker on the canvas, the
// countdown and the shared end screens.
struct DrawLineSceneBuilder {
    static constexpr const char* kWord = "drawline";
    static constexpr const char* kTitle = "Circle Length";
    static void Build(engine::Scene& scene);
};

}  // namespace Challenge::DrawLine
