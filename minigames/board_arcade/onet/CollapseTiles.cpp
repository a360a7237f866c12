/*
 * Closes the gaps a match leaves by carrying empty tiles away from the gravity side, one neighbour
 * swap at a time. MoveTiles sweeps the inner cells, Run carries one empty tile, and Swap updates
 * the grid at once and starts the two slides. The slides report back through MoveEnded, and
 * OnTilesMoved is raised when movingTilesCount is back at zero.
 */
#include "minigames/board_arcade/onet/CollapseTiles.h"

#include "minigames/board_arcade/onet/Board.h"
#include "minigames/board_arcade/onet/Tile.h"

namespace Onet {

void CollapseTiles::MoveTiles() {
    Board* board = host_.get();
    if (!board) {
        OnTilesMoved();
        return;
    }
    int w = board->Width(), h = board->Height();
    bool swapped = true;
    // The cells farthest from the gravity side go first, so one sweep settles the grid and the
    // next finds nothing to swap and ends the loop.
    while (swapped) {
        swapped = false;
        switch (side_) {
            case Side::Down:
                for (int x = 1; x <= w - 2; ++x)
                    for (int y = h - 2; y >= 1; --y) swapped |= Run(x, y);
                break;
            case Side::Up:
            case Side::Right:
                for (int x = 1; x <= w - 2; ++x)
                    for (int y = 1; y <= h - 2; ++y) swapped |= Run(x, y);
                break;
            case Side::Left:
                for (int x = w - 2; x >= 1; --x)
                    for (int y = 1; y <= h - 2; ++y) swapped |= Run(x, y);
                break;
        }
    }
    // With no slide started, no MoveEnded will come, so the report is raised here.
    if (movingTilesCount == 0) OnTilesMoved();
}

bool CollapseTiles::Run(int x, int y) {
    Board* board = host_.get();
    Tile* cell = board->At(x, y);
    if (!cell || !cell->isEmpty) return false;
    int dx = 0, dy = 0;
    switch (side_) {
        case Side::Down:
            dy = 1;
            break;
        case Side::Up:
            dy = -1;
            break;
        case Side::Left:
            dx = 1;
            break;
        case Side::Right:
            dx = -1;
            break;
    }
    bool any = false;
    for (;;) {
        int nx = x + dx, ny = y + dy;
        if (nx < 1 || ny < 1 || nx > board->Width() - 2 || ny > board->Height() - 2) break;
        Tile* next = board->At(nx, ny);
        // An empty neighbour ends the run: swapping two empty tiles would count as progress on
        // every sweep and MoveTiles would not leave its loop. Under Down, rows 1 to 3 holding
        // empty, A, B become A, B, empty after two swaps.
        if (!next || next->isEmpty) break;
        Swap(x, y, nx, ny);
        any = true;
        x = nx;
        y = ny;
    }
    return any;
}

void CollapseTiles::Swap(int x1, int y1, int x2, int y2) {
    Board* board = host_.get();
    Tile* a = board->At(x1, y1);
    Tile* b = board->At(x2, y2);
    board->Place(x1, y1, b);
    board->Place(x2, y2, a);
    // shared_from_this needs the strategy to be held by a shared_ptr already.
    auto self = std::static_pointer_cast<CollapseTiles>(shared_from_this());
    board->StartMove(self, b, board->CellLocalPosition(x1, y1));
    board->StartMove(self, a, board->CellLocalPosition(x2, y2));
}

void CollapseTiles::MoveEnded() {
    if (--movingTilesCount == 0) OnTilesMoved();
}

}  // namespace Onet
