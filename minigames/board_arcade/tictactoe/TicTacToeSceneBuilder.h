#pragma once

#include <string>

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace TicTacToe::SamoLD {

// Builds the whole tic-tac-toe scene in code: the level manager that registers the scene with the core,
// the scene's own camera, the board (see BoardSceneBuilder) with its view, the effect player, and the
// canvas with the start menu, the difficulty menu, the skin popup, the in-game view with its top bar,
// the result popup and the shared win and lose screens.
class TicTacToeSceneBuilder {
public:
    // The preference key of the minigame's level counter.
    static constexpr const char* kLevelKey = "TicTacToe_Level";
    // The skins offered for each side; the first is the default.
    static constexpr const char* kXSkins[] = {"X_Default", "X_Star", "X_Heart", "X_Bolt"};
    static constexpr const char* kOSkins[] = {"O_Default", "O_Ring", "O_Flower", "O_Moon"};

    static void Build(engine::Scene& scene);
    // The sprites the scene draws, registered once per engine.
    static void RegisterSprites(engine::Engine& engine);
};

}  // namespace TicTacToe::SamoLD
