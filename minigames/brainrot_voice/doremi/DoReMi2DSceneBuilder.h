#pragma once

namespace engine {
class Scene;
}

namespace TobiRK::Minigame::DoReMi {

// Builds the 2D musical runner: the side-scrolling map, the ball, the start menu, the ball row, the map
// skin chooser and the progress bar.
class DoReMi2DSceneBuilder {
public:
    static constexpr const char* kWord = "DOREMI_2D";
    static constexpr const char* kTitle = "DoReMi Runner 2D";
    static void Build(engine::Scene& scene);
};

}  // namespace TobiRK::Minigame::DoReMi
