/*
 * Creates the objects of a tic-tac-toe board in a scene and links their components to each other,
 * without laying out a single cell. The engine overload looks up the active scene and hands over
 * to the scene overload, which does the work and returns raw pointers to components held by the
 * scene's objects. Cells come later: the grid is given MakeCell as a callback and can call it for
 * as many as it needs.
 */
#include "minigames/board_arcade/tictactoe/BoardSceneBuilder.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "minigames/board_arcade/tictactoe/AIController.h"
#include "minigames/board_arcade/tictactoe/CheckGameState.h"
#include "minigames/board_arcade/tictactoe/GameManager.h"
#include "minigames/board_arcade/tictactoe/GridController.h"
#include "minigames/board_arcade/tictactoe/TargetWin.h"
#include "minigames/board_arcade/tictactoe/Tile.h"

namespace TicTacToe::SamoLD {

// Both markers are children of the cell and are switched off at once. Their sorting order of 1
// puts them over the cell, while BoardView draws a piece at 2 and its letter at 3, so a mark
// covers them.
engine::SceneObject* BoardSceneBuilder::MakeCell(engine::Engine& engine, engine::Transform* parent) {
    engine::SceneObject* obj = engine.CreateObject("Tile", parent);
    engine::SceneObject* hint = obj->CreateChild("HintTile");
    hint->SetActive(false);
    engine::SceneObject* choose = obj->CreateChild("ChooseTile");
    choose->SetActive(false);
    // The renderers draw what the cell and its markers hold (the view component keeps them in step).
    auto* renderer = obj->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = engine::SpriteLibrary::Of(engine).Get("Tile");
    auto* hintRenderer = hint->AddComponent<engine::SpriteRenderer>();
    hintRenderer->sprite = engine::SpriteLibrary::Of(engine).Get("TileHint");
    hintRenderer->sortingOrder = 1;
    auto* chooseRenderer = choose->AddComponent<engine::SpriteRenderer>();
    chooseRenderer->sprite = engine::SpriteLibrary::Of(engine).Get("TileChoose");
    chooseRenderer->sortingOrder = 1;
    obj->AddComponent<engine::BoxCollider2D>();
    Tile* tile = obj->AddComponent<Tile>();
    tile->hintTile = hint;
    tile->chooseTile = choose;
    // The same name as the sprite set on the renderer above. BoardView compares the two by name,
    // so a fresh cell needs no sprite change on its first draw.
    tile->sprite = "Tile";
    tile->winSprite = "TileWinGlow";
    return obj;
}

BoardSceneBuilder::Parts BoardSceneBuilder::Build(engine::Engine& engine, int boardSize) {
    engine::Scene* scene = engine.scenes().GetActiveScene();
    if (!scene) {
        engine::Log::Error("BoardSceneBuilder: no active scene to build the board in.");
        // Every pointer in the result is null here, so a caller must check the parts before using
        // them.
        return {};
    }
    return Build(*scene, boardSize);
}

BoardSceneBuilder::Parts BoardSceneBuilder::Build(engine::Scene& scene, int boardSize) {
    Parts parts;
    // A size of 2 becomes 3 and a size of 12 becomes 8; the board is square, as both grid fields
    // take this value.
    int size = std::clamp(boardSize, kMinBoardSize, kMaxBoardSize);
    engine::Engine& engine = scene.engine();

    // The whole set is created and wired inside one activation batch, because fields such as
    // rowGrid and the grid's board are assigned only after AddComponent has returned.
    engine.BeginActivationBatch();
    parts.gameManager = scene.CreateObject("GameManager")->AddComponent<GameManager>();
    parts.gameManager->rowGrid = size;
    parts.gameManager->colGrid = size;

    engine::SceneObject* background = scene.CreateObject("BoardBackground");
    background->transform()->setLocalScale(engine::Vector3::zero());

    engine::SceneObject* targetObj = scene.CreateObject("TargetWin");
    parts.targetWin = targetObj->AddComponent<TargetWin>();
    // By the rule in BoardRules, sizes 3 to 8 need a run of 3 or 4, so five markers are enough.
    for (int i = 0; i < kTargetMarkers; ++i)
        parts.targetWin->listGO.emplace_back(targetObj->CreateChild("Target" + std::to_string(i)));

    parts.checker = scene.CreateObject("CheckGameState")->AddComponent<CheckGameState>();

    parts.grid = scene.CreateObject("GridController")->AddComponent<GridController>();
    parts.grid->board = background;
    parts.grid->targetWin = parts.targetWin;
    parts.grid->tile = [](engine::Engine& e, engine::Transform* parent) { return MakeCell(e, parent); };

    parts.ai = scene.CreateObject("AIController")->AddComponent<AIController>();
    engine.EndActivationBatch();
    return parts;
}

}  // namespace TicTacToe::SamoLD
