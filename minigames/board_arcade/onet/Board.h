#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "minigames/board_arcade/onet/TileMover.h"

namespace Onet {

class CollapseTiles;
class OnetGame;
class Tile;
class TilesMatchChecker;

// The grid of tiles, [x, y] with x to the right and y upward, including its ring of empty border cells.
// Every cell holds a tile object for the life of a board; tiles sit at local (x, y, 0) under the board.
class Board : public engine::Component {
public:
    engine::Ref<OnetGame> gameManager;
    engine::Ref<TilesMatchChecker> tilesMatchChecker;
    TileMover tileMover;

    int Width() const { return width_; }
    int Height() const { return height_; }
    Tile* At(int x, int y) const;
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    // Puts a tile into a cell (the tile learns its cell).
    void Place(int x, int y, Tile* tile);
    engine::Vector3 CellLocalPosition(int x, int y) const;
    engine::Vector3 CellWorldPosition(int x, int y) const;
    // The cells that hold a tile object.
    int FilledCount() const;

    // Destroys every tile object and starts an empty grid of the game's current size.
    void ClearBoard();
    // Removes the tile components of every cell (their objects go with ClearBoard).
    void DeleteBorderTiles();
    void ResetTiles() { ClearBoard(); }
    // A fresh grid from the spawner; in level mode a full grid runs the no-move check.
    void SetTiles(int width, int height, std::vector<engine::Ref<Tile>> cells);
    // Starts an empty grid of the given size without touching objects.
    void NewGrid(int width, int height);
    // The gravity step after each match.
    void MoveTilesBasedOnLevel();

    // A movement routine of a gravity rule: the tile slides to target (local) over 0.2 s.
    void StartMove(std::shared_ptr<CollapseTiles> strategy, Tile* tile, engine::Vector3 target);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine MoveTileToPosition(std::shared_ptr<CollapseTiles> strategy, engine::Ref<Tile> tile,
                                       engine::Vector3 target);

    int width_ = 0;
    int height_ = 0;
    std::vector<engine::Ref<Tile>> tiles_;
    std::vector<engine::Ref<engine::SceneObject>> objects_;
    engine::Event<>::Token winDelete_ = 0, winClear_ = 0, matchToken_ = 0, movedToken_ = 0;
};

}  // namespace Onet
