#pragma once

namespace engine {
class Scene;
}

namespace MiniGame::HorseRacing {

// Builds pierce fruit: four racers with spears on a jetty, a fruit launcher on a raft in front of each,
// the fruit, a circling shark, the score board and the screens.
class PierceFruitSceneBuilder {
public:
    static constexpr const char* kLevelKey = "Level_PierceFruit";
    static void Build(engine::Scene& scene);
};

}  // namespace MiniGame::HorseRacing
