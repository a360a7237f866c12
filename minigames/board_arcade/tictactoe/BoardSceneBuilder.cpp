#include "minigames/board_arcade/tictactoe/BoardSceneBuilder.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "minigames/board_arcade/tictactoe/AIController.h"
#include "minigames/board_arcade/tictactoe/CheckGameState.h"
#include "minigames/board_arcade/tictactoe/GameManager.h"
#include "minigames/board_arcade/tictactoe/GridController.h"
#include "minigames/board_arcade/tictactoe/TargetWin.h"
#include "minigames/board_arcade/tictactoe/Tile.h"

namespace TicTacToe::SamoLD {

engine::SceneObject* BoardSceneBuilder::MakeCell(engine::Engine& engine, engine::Transform* parent) {
    engine::SceneObject* obj = engine.CreateObject("Tile", parent);
    engine::SceneObject* hint = obj->CreateChild("HintTile");
    hint->SetActive(false);
    engine::SceneObject* choose = obj->CreateChild("ChooseTile");
    choose->SetActive(false);
    Tile* tile = obj->AddComponent<Tile>();
    tile->hintTile = hint;
    tile->chooseTile = choose;
    tile->sprite = "Tile";
    tile->winSprite = "TileWin";
    return obj;
}

BoardSceneBuilder::Parts BoardSceneBuilder::Build(engine::Engine& engine, int boardSize) {
    Parts parts;
    int size = std::clamp(boardSize, kMinBoardSize, kMaxBoardSize);

    engine.BeginActivationBatch();
    parts.gameManager = engine.CreateObject("GameManager")->AddComponent<GameManager>();
    parts.gameManager->rowGrid = size;
    parts.gameManager->colGrid = size;

    engine::SceneObject* background = engine.CreateObject("BoardBackground");
    background->transform()->setLocalScale(engine::Vector3::zero());

    engine::SceneObject* targetObj = engine.CreateObject("TargetWin");
    parts.targetWin = targetObj->AddComponent<TargetWin>();
    for (int i = 0; i < kTargetMarkers; ++i)
        parts.targetWin->listGO.emplace_back(targetObj->CreateChild("Target" + std::to_string(i)));

    parts.checker = engine.CreateObject("CheckGameState")->AddComponent<CheckGameState>();

    parts.grid = engine.CreateObject("GridController")->AddComponent<GridController>();
    parts.grid->board = background;
    parts.grid->targetWin = parts.targetWin;
    parts.grid->tile = [](engine::Engine& e, engine::Transform* parent) { return MakeCell(e, parent); };

    parts.ai = engine.CreateObject("AIController")->AddComponent<AIController>();
    engine.EndActivationBatch();
    return parts;
}

}  // namespace TicTacToe::SamoLD
