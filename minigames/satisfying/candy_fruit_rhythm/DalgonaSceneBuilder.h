#pragma once

namespace engine {
class Scene;
}

namespace Parvand::Game2 {

// Builds the candy scene: the tin with its lid, the candy holder, the needle and its cut line, the level
// label and countdown bar, the shape chooser and the shared end screens.
class DalgonaSceneBuilder {
public:
    static constexpr float kMissionSeconds = 45.0f;
    static void Build(engine::Scene& scene);
};

}  // namespace Parvand::Game2
