#pragma once

namespace engine {
class Scene;
}

namespace TobiRK::Minigame::DrawPuzze {

// The draw-a-line puzzle's scene: its camera, the stroke, the level label, the hint and the win screen.
class DrawPuzzleSceneBuilder {
public:
    static void Build(engine::Scene& scene);
};

}  // namespace TobiRK::Minigame::DrawPuzze
