#pragma once

namespace engine {
class Scene;
}

namespace Challenge::ChopScrew {

// The chop screw scene: the hammer over its striking spot, the plank of nails sliding under it, the nail
// counter and the shared end screens.
struct ChopScrewSceneBuilder {
    static constexpr const char* kWord = "chopscrew";
    static constexpr const char* kTitle = "Chop Screw";
    static void Build(engine::Scene& scene);
};

}  // namespace Challenge::ChopScrew
