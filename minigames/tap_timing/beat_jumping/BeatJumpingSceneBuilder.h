#pragma once

namespace engine {
class Scene;
}

namespace MiniGame::HorseRacing {

// Builds beat jumping: four lanes of jump rings with blocks, the racers, the finish, the beat clock with its
// pulsing speakers, two themes and the screens.
class BeatJumpingSceneBuilder {
public:
    static constexpr const char* kLevelKey = "BeatJumping_Level";
    static void Build(engine::Scene& scene);
};

}  // namespace MiniGame::HorseRacing
