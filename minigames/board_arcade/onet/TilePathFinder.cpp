/*
 * Searches the board grid for a joining path between two tiles and draws the shortest one found.
 * ShortestPath tries the shapes with no bend, one bend and two bends, each built from straight
 * walks through empty cells, and compares their lengths; IsPathValid adds the drawing. The two
 * empty-tile lists are scratch space refilled by the searches, so their contents mean nothing
 * between calls.
 */
#include "minigames/board_arcade/onet/TilePathFinder.h"

#include <algorithm>

#include "core/kits/valdek/SimplePool.h"
#include "minigames/board_arcade/onet/Board.h"
#include "minigames/board_arcade/onet/OnetGame.h"
#include "minigames/board_arcade/onet/PathRenderer.h"
#include "minigames/board_arcade/onet/Tile.h"

namespace Onet {

namespace {
// Right, left, up, down: the order every search tries.
constexpr int kDirections[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
}  // namespace

// Walks cell by cell from fromTile until it reaches toTile, the grid edge, a null cell or another
// picture. The result holds both ends and every cell between: from (1,2) to (4,2) with step (1,0)
// it is (1,2), (2,2), (3,2), (4,2). The step must not be (0,0), or the walk may never end.
std::optional<TilePathFinder::Path> TilePathFinder::TryGetStraightPath(Tile* fromTile, Tile* toTile, int dx,
                                                                       int dy) const {
    Board* b = board.get();
    if (!b || !fromTile || !toTile) return std::nullopt;
    Path path{{fromTile->cellX, fromTile->cellY}};
    int x = fromTile->cellX, y = fromTile->cellY;
    for (;;) {
        x += dx;
        if (x < 0 || x >= b->Width()) return std::nullopt;
        y += dy;
        if (y < 0 || y >= b->Height()) return std::nullopt;
        Tile* c = b->At(x, y);
        if (!c) return std::nullopt;
        // The target is normally a picture itself, so it alone may be non-empty.
        if (!c->isEmpty && c != toTile) return std::nullopt;
        path.push_back({x, y});
        if (x == toTile->cellX && y == toTile->cellY) return path;
    }
}

// Appends the run of empty cells nearest first, without fromTile, and stops at the first picture,
// null cell or edge. It does not clear result, which lets the four directions collect into one
// list.
void TilePathFinder::TryGetEmptyTilesInDirection(Tile* fromTile, std::vector<Tile*>& result, int dx,
                                                 int dy) const {
    Board* b = board.get();
    if (!b || !fromTile) return;
    for (int x = fromTile->cellX + dx, y = fromTile->cellY + dy; b->Inside(x, y); x += dx, y += dy) {
        Tile* c = b->At(x, y);
        if (!c || !c->isEmpty) return;
        result.push_back(c);
    }
}

void TilePathFinder::TryGetAllStraightEmptyTiles(Tile* fromTile, std::vector<Tile*>& result) const {
    for (const auto& d : kDirections) TryGetEmptyTilesInDirection(fromTile, result, d[0], d[1]);
}

// A tile in the same row or column lies on one side only, so at most one direction can succeed.
std::optional<TilePathFinder::Path> TilePathFinder::FirstWalk(Tile* from, Tile* to) const {
    for (const auto& d : kDirections)
        if (auto p = TryGetStraightPath(from, to, d[0], d[1])) return p;
    return std::nullopt;
}

std::optional<TilePathFinder::Path> TilePathFinder::CheckStraightLinePath(Tile* firstTile,
                                                                          Tile* secondTile) const {
    return FirstWalk(firstTile, secondTile);
}

// Each empty cell in a clear line from the first tile is tried as the corner, and the second tile
// must then be in a clear line from it.
std::optional<TilePathFinder::Path> TilePathFinder::CheckOneBendLinePath(Tile* firstTile, Tile* secondTile) {
    firstPassEmptyTiles.clear();
    TryGetAllStraightEmptyTiles(firstTile, firstPassEmptyTiles);
    std::optional<Path> best;
    float bestLength = 0.0f;
    for (Tile* e : firstPassEmptyTiles) {
        auto walk = FirstWalk(e, secondTile);
        if (!walk || walk->size() < 2) continue;
        // The walk begins with the corner itself, so its first cell is left out here. With tiles
        // (1,1) and (4,3) and corner (4,1), the candidate is (1,1), (4,1), (4,2), (4,3), of length
        // 3 + 1 + 1 = 5.
        Path candidate{{firstTile->cellX, firstTile->cellY}, {e->cellX, e->cellY}};
        candidate.insert(candidate.end(), walk->begin() + 1, walk->end());
        float length = GetTotalDistance(candidate);
        // The strict comparison keeps the earlier candidate on a tie, so the order of kDirections
        // decides between equal paths.
        if (!best || length < bestLength) {
            best = std::move(candidate);
            bestLength = length;
        }
    }
    return best;
}

// Takes one corner from the empty cells in line with each tile and joins the two corners by a
// straight walk. If (2,1) blocks tiles (1,1) and (4,1), corners (1,0) and (4,0) give a length of 1
// + 3 + 1 = 5.
std::optional<TilePathFinder::Path> TilePathFinder::CheckTwoBendsLinePath(Tile* firstTile, Tile* secondTile) {
    firstPassEmptyTiles.clear();
    secondPassEmptyTiles.clear();
    TryGetAllStraightEmptyTiles(firstTile, firstPassEmptyTiles);
    TryGetAllStraightEmptyTiles(secondTile, secondPassEmptyTiles);
    std::optional<Path> best;
    float bestLength = 0.0f;
    for (Tile* a : firstPassEmptyTiles)
        for (Tile* b : secondPassEmptyTiles) {
            // A shared corner means a single bend, which CheckOneBendLinePath covers.
            if (a == b) continue;
            auto walk = FirstWalk(a, b);
            if (!walk || walk->size() < 2) continue;
            Path candidate{{firstTile->cellX, firstTile->cellY}, {a->cellX, a->cellY}};
            candidate.insert(candidate.end(), walk->begin() + 1, walk->end());
            candidate.push_back({secondTile->cellX, secondTile->cellY});
            float length = GetTotalDistance(candidate);
            if (!best || length < bestLength) {
                best = std::move(candidate);
                bestLength = length;
            }
        }
    return best;
}

void TilePathFinder::TryAddPath(const std::optional<Path>& path, std::vector<Path>& validPaths) {
    if (path && path->size() > 1) validPaths.push_back(*path);
}

// Neighbouring entries can be several cells apart, because bent paths leave out the cells before a
// corner; the length is therefore summed from coordinates and not taken from the entry count.
float TilePathFinder::GetTotalDistance(const Path& path) {
    float total = 0.0f;
    for (size_t i = 1; i < path.size(); ++i)
        total +=
            static_cast<float>(std::abs(path[i].x - path[i - 1].x) + std::abs(path[i].y - path[i - 1].y));
    return total;
}

TilePathFinder::Path TilePathFinder::ShortestPath(Tile* selectedTile1, Tile* selectedTile2) {
    firstPassEmptyTiles.clear();
    secondPassEmptyTiles.clear();
    if (!selectedTile1 || !selectedTile2 || !board) return {};
    std::vector<Path> valid;
    TryAddPath(CheckStraightLinePath(selectedTile1, selectedTile2), valid);
    TryAddPath(CheckOneBendLinePath(selectedTile1, selectedTile2), valid);
    TryAddPath(CheckTwoBendsLinePath(selectedTile1, selectedTile2), valid);
    if (valid.empty()) return {};
    // One-bend search can also find a straight line, using a cell on it as the corner. The stable
    // sort keeps the straight version first at equal length, as it was added first.
    std::stable_sort(valid.begin(), valid.end(),
                     [](const Path& a, const Path& b) { return GetTotalDistance(a) < GetTotalDistance(b); });
    return valid.front();
}

// Draws as a side effect when renderLine is set, so a caller that only wants to test a pair should
// use ShortestPath.
bool TilePathFinder::IsPathValid(Tile* selectedTile1, Tile* selectedTile2) {
    Path path = ShortestPath(selectedTile1, selectedTile2);
    if (path.empty()) return false;
    if (renderLine) RenderLineShortestPath(path);
    return true;
}

void TilePathFinder::RenderLineShortestPath(const Path& path) {
    Board* b = board.get();
    if (!b) return;
    // Each later line starts where the previous one ended, so only the first is told to spawn its
    // first point. A path of four entries gives three lines.
    for (size_t i = 0; i + 1 < path.size(); ++i)
        RenderMatchingLine(b->CellWorldPosition(path[i].x, path[i].y),
                           b->CellWorldPosition(path[i + 1].x, path[i + 1].y), i == 0);
}

void TilePathFinder::RenderMatchingLine(engine::Vector3 startPoint, engine::Vector3 endPoint,
                                        bool spawnFirstPoint) {
    OnetGame* gm = OnetGame::Current();
    const OnetMode& mode = gm ? *gm->mode : OnetMode::Level();
    auto* line = MiniGame::ValdekJO::SimplePool::Spawn<PathRenderer>(mode.pathLine, {0, 0, -1},
                                                                     engine::Quaternion::identity());
    if (!line) return;
    line->transform()->SetParent(transform(), true);
    // All fields are filled in before OnInit, since a pooled line may still carry the values of
    // its last use.
    line->spawnFirstPoint = spawnFirstPoint;
    line->startPoint = startPoint;
    line->endPoint = endPoint;
    line->targetUI = targetUI;
    line->gameManager = gm;
    line->OnInit();
}

}  // namespace Onet
