#pragma once

namespace engine {
class Scene;
}

namespace MiniGame::HorseRacing {

// Builds mouse smash: four racers with hammers, each behind its row of lights and the hole its mouse pops
// out of, the lobby with its animal chooser, the score board, the tutorial and the end screens.
class MouseSmashSceneBuilder {
public:
    static void Build(engine::Scene& scene);

    static constexpr const char* kLevelKey = "Level_MouseSmash";
    static constexpr float kHoleZ = 1.3f;  // the hole in front of each racer
};

}  // namespace MiniGame::HorseRacing
