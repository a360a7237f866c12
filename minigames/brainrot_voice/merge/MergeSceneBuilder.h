#pragma once

namespace engine {
class Scene;
}

namespace Minigame::MergeBrainrot {

// Builds the drop-and-merge scene of either theme: the box with its walls, top zone and danger line, the
// drop point, the score bar, the booster bar, the free-booster popup and the end screens; the brainrot
// theme adds its lobby, shop and in-game panel.
class MergeSceneBuilder {
public:
    static void BuildFruit(engine::Scene& scene);
    static void BuildBrainrot(engine::Scene& scene);

    // The world layout (units): the camera's half-height, the box's inner half-width and floor, the height
    // of the danger line, the top of the walls and the drop point.
    static constexpr float kCameraSize = 9.6f;
    static constexpr float kBoxHalfWidth = 4.2f;
    static constexpr float kFloorY = -6.4f;
    static constexpr float kDangerY = 2.6f;
    static constexpr float kWallTopY = 3.8f;
    static constexpr float kDropY = 5.0f;
};

}  // namespace Minigame::MergeBrainrot
