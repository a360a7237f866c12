#pragma once

namespace engine {
class Scene;
}

namespace MiniGame::HorseRacing {

// Builds the horse race: four lanes of rings, the racers, the finish, two themes and the screens.
class HorseRacingSceneBuilder {
public:
    static constexpr const char* kLevelKey = "HorseRacing_Level";
    static void Build(engine::Scene& scene);
};

}  // namespace MiniGame::HorseRacing
