#pragma once

namespace engine {
class Scene;
}

namespace Minigame::Tessarine {

// Builds the swap jigsaw scene: its camera, the board, the manager with its levels and chapters, the
// drag, the sounds, the boosters and the menu, in-game, collection and notice screens.
class TessarineSceneBuilder {
public:
    // The word and hub title of the princess jigsaw, which has no LEVEL_NAME value of its own.
    static constexpr const char* kPrincessWord = "PRINCESS";
    static constexpr const char* kPrincessTitle = "Princess Jigsaw";
    static constexpr float kOrthoSize = 8.0f;  // 16 units of height on the portrait screen
    static constexpr float kBoardY = 0.3f;

    static void Build(engine::Scene& scene);
    static void BuildPrincess(engine::Scene& scene);

private:
    static void BuildMode(engine::Scene& scene, bool princess);
};

}  // namespace Minigame::Tessarine
