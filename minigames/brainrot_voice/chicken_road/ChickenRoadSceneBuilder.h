#pragma once

namespace engine {
class Scene;
}

namespace TobiRK::Minigame::ChickenRoad {

// Builds the chicken road (LVL_CHICKEN_ROAD): the chicken, the two maps with their lanes of traffic, the
// finish, the camera and the screens.
class ChickenRoadSceneBuilder {
public:
    static void Build(engine::Scene& scene);
};

}  // namespace TobiRK::Minigame::ChickenRoad
