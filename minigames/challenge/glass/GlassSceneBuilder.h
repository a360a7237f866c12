#pragma once

namespace engine {
class Scene;
}

namespace Challenge::Glass {

// The glass bridge: the water, the start and end platforms, four rows of panes, the character, the
// left/right hint, the theme chooser, the countdown and the shared end screens.
struct GlassSceneBuilder {
    static constexpr const char* kWord = "glass";
    static constexpr const char* kTitle = "Glass Bridge";
    static void Build(engine::Scene& scene);
};

}  // namespace Challenge::Glass
