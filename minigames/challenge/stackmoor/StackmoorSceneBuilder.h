#pragma once

namespace engine {
class Scene;
}

namespace Challenge::Stackmoor {

// Block stacking: the sky with its clouds, the start and goal ledges, five swinging blocks between them,
// the finish line, the animal, the tap hint, the theme chooser, the countdown and the shared end screens.
struct StackmoorSceneBuilder {
    static constexpr const char* kWord = "stackmoor";
    static constexpr const char* kTitle = "Block Stacking";
    static void Build(engine::Scene& scene);
};

}  // namespace Challenge::Stackmoor
