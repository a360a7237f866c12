#pragma once

namespace engine {
class Scene;
}

namespace Quillo::Minigame::ToiletPicking {

// Builds the toilet-picking scene: three row anchors, the waiting room, the level manager with its timer,
// boosters and sounds, the lobby, the in-game bar with the boosters, the two tutorials and the shared
// revive, win and lose screens.
class ToiletPickingSceneBuilder {
public:
    static constexpr float kRowY[3] = {3.6f, 1.0f, -1.6f};
    static constexpr float kWaitingY = -4.6f;
    static constexpr float kWaitingSpacing = 1.6f;
    static constexpr int kWaitingSlots = 5;
    static void Build(engine::Scene& scene);
};

}  // namespace Quillo::Minigame::ToiletPicking
