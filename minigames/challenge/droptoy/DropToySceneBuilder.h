#pragma once

namespace engine {
class Scene;
}

namespace Challenge::DropToy {

// Drop toy: the claw swinging on its rail with the next toy, the ground with its gap, the tap hint, the
// target count, the countdown and the shared end screens.
struct DropToySceneBuilder {
    static constexpr const char* kWord = "droptoy";
    static constexpr const char* kTitle = "Drop Toy";
    static void Build(engine::Scene& scene);
};

}  // namespace Challenge::DropToy
