#pragma once

namespace engine {
class Scene;
}

namespace Challenge::Slicewell {

// The radish chef: the board with the radish, the knife and its travel, the slice count and best, the
// control-mode screen, the back button, the radish chooser and the win screen.
struct SlicewellSceneBuilder {
    static void Build(engine::Scene& scene);
};

}  // namespace Challenge::Slicewell
