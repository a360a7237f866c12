#pragma once

namespace engine {
class Scene;
}

namespace Minigame::BrushingCat {

// Builds the brushing cat scene in code: the cat themes with their fur, head and brush, the score and
// countdown labels, and the shared chooser, revive and end screens.
class BrushingCatSceneBuilder {
public:
    static void Build(engine::Scene& scene);
};

}  // namespace Minigame::BrushingCat
