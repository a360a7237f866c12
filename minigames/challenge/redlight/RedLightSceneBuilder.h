#pragma once

namespace engine {
class Scene;
}

namespace Challenge::RedLight {

// Red light, green light: the track with its watcher and finish line, the player and four computer
// runners, one map of traps per level, the traffic light, the stick, the shield button, the theme chooser,
// the countdown and the shared end screens.
struct RedLightSceneBuilder {
    static constexpr const char* kWord = "greenred";
    static constexpr const char* kTitle = "Red Light Green Light";
    static void Build(engine::Scene& scene);
};

}  // namespace Challenge::RedLight
