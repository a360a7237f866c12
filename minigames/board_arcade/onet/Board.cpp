/*
 * Holds the grid of tiles and moves them after a match. Tiles and their scene objects sit in two
 * parallel arrays, which Place keeps in step. Each match picks a collapse strategy from the
 * level's rule, lets it move the tiles through StartMove, and has the match checker look at the
 * board once the strategy reports that the tiles have moved. A win destroys the tiles and leaves
 * an empty grid.
 */
#include "minigames/board_arcade/onet/Board.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "minigames/board_arcade/onet/CollapseTiles.h"
#include "minigames/board_arcade/onet/OnetGame.h"
#include "minigames/board_arcade/onet/Tile.h"
#include "minigames/board_arcade/onet/TileSelectionHandler.h"
#include "minigames/board_arcade/onet/TilesMatchChecker.h"

namespace Onet {

void Board::Awake() {
    if (gameManager) NewGrid(gameManager->gridWidth, gameManager->gridHeight);
}

void Board::OnEnable() {
    if (OnetGame* gm = gameManager.get()) {
        // This is added ahead of ClearBoard, which empties the arrays; afterwards there would be
        // no tiles left to find.
        winDelete_ = gm->OnWin.Add([this] { DeleteBorderTiles(); });
        winClear_ = gm->OnWin.Add([this] { ClearBoard(); });
    }
    matchToken_ = TileSelectionHandler::OnTilesMatch.Add([this] { MoveTilesBasedOnLevel(); });
}

void Board::OnDisable() {
    if (OnetGame* gm = gameManager.get()) {
        gm->OnWin.Remove(winDelete_);
        gm->OnWin.Remove(winClear_);
    }
    TileSelectionHandler::OnTilesMatch.Remove(matchToken_);
}

Tile* Board::At(int x, int y) const {
    if (!Inside(x, y)) return nullptr;
    // Cells are stored column by column: with a height of 4, cell (2, 1) is at index 2 * 4 + 1 =
    // 9.
    return tiles_[static_cast<size_t>(x * height_ + y)].get();
}

// A null tile empties the cell. The tile's former cell is not touched, so a caller that moves a
// tile has to empty that one itself. Positions outside the grid are ignored.
void Board::Place(int x, int y, Tile* tile) {
    if (!Inside(x, y)) return;
    size_t i = static_cast<size_t>(x * height_ + y);
    tiles_[i] = tile;
    objects_[i] = tile ? tile->gameObject() : nullptr;
    if (tile) {
        tile->cellX = x;
        tile->cellY = y;
    }
}

engine::Vector3 Board::CellLocalPosition(int x, int y) const {
    return {static_cast<float>(x), static_cast<float>(y), 0.0f};
}

engine::Vector3 Board::CellWorldPosition(int x, int y) const {
    // One cell is one local unit, so the board's own transform sets the size and place of the grid
    // in the world.
    return transform()->TransformPoint(CellLocalPosition(x, y));
}

int Board::FilledCount() const {
    int n = 0;
    for (const auto& t : tiles_) n += t ? 1 : 0;
    return n;
}

void Board::NewGrid(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    // This only drops the references; the objects stay in the scene unless they are destroyed
    // first, as ClearBoard does.
    tiles_.assign(static_cast<size_t>(width_ * height_), nullptr);
    objects_.assign(tiles_.size(), nullptr);
}

void Board::ClearBoard() {
    for (auto& o : objects_)
        if (engine::SceneObject* obj = o.get()) engine().Destroy(obj);
    OnetGame* gm = gameManager.get();
    NewGrid(gm ? gm->gridWidth : width_, gm ? gm->gridHeight : height_);
}

void Board::DeleteBorderTiles() {
    // Only the Tile component is destroyed here, while ClearBoard destroys the whole object.
    for (auto& t : tiles_)
        if (Tile* tile = t.get()) engine().Destroy(tile);
}

void Board::SetTiles(int width, int height, std::vector<engine::Ref<Tile>> cells) {
    NewGrid(width, height);
    for (int x = 0; x < width_; ++x)
        for (int y = 0; y < height_; ++y) {
            size_t i = static_cast<size_t>(x * height_ + y);
            // The input uses the same column order. Missing entries leave their cells empty and
            // extra ones are ignored.
            if (i < cells.size()) Place(x, y, cells[i].get());
        }
    OnetGame* gm = gameManager.get();
    if (gm && !gm->IsClassic()) {
        int filled = FilledCount();
        // The check runs only on a completely filled grid: 24 tiles on a 6 by 4 board qualify, 23
        // do not.
        if (filled != 0 && filled == width_ * height_ && tilesMatchChecker)
            tilesMatchChecker->CheckAndReshuffle();
    }
}

void Board::MoveTilesBasedOnLevel() {
    // The old strategy may outlive this call through moves still running, so its handler is
    // removed to keep it from setting off another check.
    if (ICollapseStrategy* old = tileMover.GetMovementStrategy()) old->OnTilesMoved.Remove(movedToken_);
    OnetGame* gm = gameManager.get();
    int rule = gm ? gm->CollapseRule() : 0;
    std::shared_ptr<ICollapseStrategy> strategy;
    switch (rule) {
        case 1:
            strategy = std::make_shared<CollapseTilesDown>(this);
            break;
        case 2:
            strategy = std::make_shared<CollapseTilesUp>(this);
            break;
        case 3:
            strategy = std::make_shared<CollapseTilesLeft>(this);
            break;
        case 4:
            strategy = std::make_shared<CollapseTilesRight>(this);
            break;
        default:
            strategy = std::make_shared<DoNotCollapse>();
            break;
    }
    tileMover.SetMovementStrategy(strategy);
    engine::Ref<TilesMatchChecker> checker = tilesMatchChecker;
    // The handler is attached before the movement starts, so a report raised during that call is
    // not missed.
    movedToken_ = strategy->OnTilesMoved.Add([checker] {
        if (checker) checker->CheckAndReshuffle();
    });
    tileMover.MoveTilesBasedOnLevel();
}

void Board::StartMove(std::shared_ptr<CollapseTiles> strategy, Tile* tile, engine::Vector3 target) {
    // The start is reported before the coroutine runs, and MoveTileToPosition reports the matching
    // end.
    strategy->MoveStarted();
    StartCoroutine(MoveTileToPosition(std::move(strategy), tile, target));
}

// The shared pointer keeps the strategy alive until this move ends, even if a newer match has
// replaced it.
engine::Routine Board::MoveTileToPosition(std::shared_ptr<CollapseTiles> strategy, engine::Ref<Tile> tile,
                                          engine::Vector3 target) {
    engine::Vector3 start = tile ? tile->transform()->localPosition() : target;
    float elapsed = 0.0f;
    while (elapsed < CollapseTiles::kMoveSeconds) {
        // The tile can be destroyed between frames, so it is looked up each time. Halfway through,
        // a tile going from (2, 3) to (2, 1) stands at (2, 2).
        if (Tile* t = tile.get()) {
            float k = std::min(elapsed / CollapseTiles::kMoveSeconds, 1.0f);
            t->transform()->setLocalPosition(start + (target - start) * k);
        }
        co_await engine::NextFrame();
        elapsed += engine().time().deltaTime;
    }
    // The last step in the loop stops short of the target, so the tile is set exactly on it.
    if (Tile* t = tile.get()) t->transform()->setLocalPosition(target);
    // The end is reported even when the tile is gone, so each start reported by StartMove gets its
    // match.
    strategy->MoveEnded();
}

}  // namespace Onet
