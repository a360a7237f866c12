#pragma once

namespace engine {
class Scene;
}

namespace TobiRK::Minigame::CutDress {

// The dress-cutting scene: camera, dress, countdown, the level list and the end screens.
class CutDressSceneBuilder {
public:
    static void Build(engine::Scene& scene);
};

}  // namespace TobiRK::Minigame::CutDress
