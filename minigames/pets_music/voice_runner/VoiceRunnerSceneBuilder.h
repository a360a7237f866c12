#pragma once

namespace engine {
class Scene;
}

namespace Minigame::KirPA {

// Builds the voice runner: the road with its seven walls and the finish, the runner, the follow camera,
// the gauge, the start and back buttons, a theme button, the theme offer and the shared win screen.
class VoiceRunnerSceneBuilder {
public:
    static constexpr int kWalls = 7;
    static constexpr int kNumbers = 7;  // number panels 0..6
    static void Build(engine::Scene& scene);
};

}  // namespace Minigame::KirPA
