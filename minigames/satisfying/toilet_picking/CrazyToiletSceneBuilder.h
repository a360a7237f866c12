#pragma once

namespace engine {
class Scene;
}

namespace Quillo::Minigame::CrazyToilet {

// Builds the crazy-toilet scene: the boy with the stream, the four toilet looks with their water and
// labels, the splash, the manager with its timer, the look chooser, the countdown bar, the tutorial hint
// and the shared win and lose screens.
class CrazyToiletSceneBuilder {
public:
    // The stream lands in the toilet for forces in this window (start point, direction and toilet placed
    // to match).
    static constexpr float kAcceptForceUnder = 6.0f;
    static constexpr float kAcceptForceAbove = 8.0f;
    // On target the meter fills in 40 s of the 60 s countdown.
    static constexpr float kIncreaseRate = 2.5f;
    static constexpr float kDecreaseRate = 2.0f;
    static constexpr float kTimeEachLevel = 60.0f;
    static void Build(engine::Scene& scene);
};

}  // namespace Quillo::Minigame::CrazyToilet
