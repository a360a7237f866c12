#pragma once

namespace engine {
class Scene;
}

namespace MiniGame::HorseRacing {

// Builds baseball: four batters, each with a launcher in front and a target egg beyond it, the balls, the
// score board and the screens.
class BaseballSceneBuilder {
public:
    static constexpr const char* kLevelKey = "Baseball_Level";
    static void Build(engine::Scene& scene);
};

}  // namespace MiniGame::HorseRacing
