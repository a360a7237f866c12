#pragma once

namespace engine {
class Scene;
}

namespace TobiRK::Minigame::BrainRot::Minigames {

// Builds the brainrot host scene: the host with its level list and gameplay templates, its level counter,
// its camera, its screen canvas and the shared win and lose screens.
class BrainrotHostSceneBuilder {
public:
    static void Build(engine::Scene& scene);
};

}  // namespace TobiRK::Minigame::BrainRot::Minigames
