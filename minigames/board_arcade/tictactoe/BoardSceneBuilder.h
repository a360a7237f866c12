#pragma once

#include "engine/scene/Transform.h"

namespace engine {
class Engine;
class Scene;
class SceneObject;
}  // namespace engine

namespace TicTacToe::SamoLD {

class AIController;
class CheckGameState;
class GameManager;
class GridController;
class TargetWin;

// Builds the board part of the tic-tac-toe scene in code: the manager with its match state, the board
// background, the board builder with its cell template, the win check, the win-length display and the
// computer player. The board itself is made by the first new game.
class BoardSceneBuilder {
public:
    static constexpr int kMinBoardSize = 3;
    static constexpr int kMaxBoardSize = 8;
    // Enough markers for every win length the board sizes give.
    static constexpr int kTargetMarkers = 5;

    struct Parts {
        GameManager* gameManager = nullptr;
        GridController* grid = nullptr;
        CheckGameState* checker = nullptr;
        TargetWin* targetWin = nullptr;
        AIController* ai = nullptr;
    };

    // Objects go to the engine's active scene; the size is clamped to the allowed range.
    static Parts Build(engine::Engine& engine, int boardSize = kMinBoardSize);
    // The same into the given scene.
    static Parts Build(engine::Scene& scene, int boardSize = kMinBoardSize);
    // The cell template: a cell with its sprite, its collider for touches, its hint marker and press
    // highlight, both hidden.
    static engine::SceneObject* MakeCell(engine::Engine& engine, engine::Transform* parent);
};

}  // namespace TicTacToe::SamoLD
