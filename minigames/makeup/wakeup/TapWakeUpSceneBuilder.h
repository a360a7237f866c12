#pragma once

namespace engine {
class Scene;
}

namespace TobiRK::Minigame::TapWakeUp {

// The tap-to-wake-up scene: its camera, the race controller with its three rooms, the screen and the end
// screens.
class TapWakeUpSceneBuilder {
public:
    static void Build(engine::Scene& scene);
};

}  // namespace TobiRK::Minigame::TapWakeUp
