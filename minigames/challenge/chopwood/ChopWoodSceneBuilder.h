#pragma once

namespace engine {
class Scene;
}

namespace Challenge::ChopWood {

// The chop wood scene: the hammer over the screw on its plank, the blow counter, the countdown and the
// shared end screens.
struct ChopWoodSceneBuilder {
    static constexpr const char* kWord = "chopwood";
    static constexpr const char* kTitle = "Chop Wood";
    static void Build(engine::Scene& scene);
};

}  // namespace Challenge::ChopWood
