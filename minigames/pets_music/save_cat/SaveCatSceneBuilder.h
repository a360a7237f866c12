#pragma once

namespace engine {
class Scene;
}

namespace Minigame::SaveTheCat {

// Builds the cat-guarding scene: the cat with its looks, the comb shield, the kill-zone band around the
// screen, the six levels, the tutorial hint, the look chooser and the shared end screens.
class SaveCatSceneBuilder {
public:
    static void Build(engine::Scene& scene);
};

}  // namespace Minigame::SaveTheCat
