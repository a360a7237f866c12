#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "minigames/board_arcade/onet/ICollapseStrategy.h"

namespace Onet {

class Board;
class Tile;

// No gravity: reports at once.
class DoNotCollapse : public ICollapseStrategy {
public:
    void MoveTiles() override { OnTilesMoved(); }
};

// Gravity toward one side: in every inner column (down, up) or row (left, right) the picture tiles close
// up against that side in their former order and the empty tiles fill the rest. Every swap moves both
// tile objects toward their new cells over 0.2 s; the last move to arrive reports.
class CollapseTiles : public ICollapseStrategy, public std::enable_shared_from_this<CollapseTiles> {
public:
    enum class Side { Down, Up, Left, Right };
    static constexpr float kMoveSeconds = 0.2f;

    CollapseTiles(Board* host, Side side) : host_(host), side_(side) {}
    void MoveTiles() override;

    int movingTilesCount = 0;
    // A movement routine has started (counted before MoveTiles returns) or ended.
    void MoveStarted() { ++movingTilesCount; }
    void MoveEnded();

private:
    // Carries the empty cell at (x, y) away from the gravity side; answers whether it swapped.
    bool Run(int x, int y);
    void Swap(int x1, int y1, int x2, int y2);

    engine::Ref<Board> host_;
    Side side_;
};

class CollapseTilesDown : public CollapseTiles {
public:
    explicit CollapseTilesDown(Board* host) : CollapseTiles(host, Side::Down) {}
};
class CollapseTilesUp : public CollapseTiles {
public:
    explicit CollapseTilesUp(Board* host) : CollapseTiles(host, Side::Up) {}
};
class CollapseTilesLeft : public CollapseTiles {
public:
    explicit CollapseTilesLeft(Board* host) : CollapseTiles(host, Side::Left) {}
};
class CollapseTilesRight : public CollapseTiles {
public:
    explicit CollapseTilesRight(Board* host) : CollapseTiles(host, Side::Right) {}
};

}  // namespace Onet
