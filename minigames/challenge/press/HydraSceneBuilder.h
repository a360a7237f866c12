#pragma once

namespace engine {
class Scene;
}

namespace Challenge::Hydra {

// The press toy's scene: the belt with its objects, the press, the item row and booster buttons, the
// countdown and counter of a challenge, the tutorial hand and the shared end screens.
struct HydraSceneBuilder {
    static constexpr const char* kWord = "hydra";
    static constexpr const char* kTitle = "Hydraulic Press";
    static void Build(engine::Scene& scene);
};

}  // namespace Challenge::Hydra
