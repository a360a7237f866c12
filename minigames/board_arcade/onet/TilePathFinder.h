#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class RectTransform;
}

namespace Onet {

class Board;
class Tile;

// Decides whether two tiles join by a path of at most two bends through empty cells (the ring included,
// never outside the grid), and draws the shortest such path.
class TilePathFinder : public engine::Component {
public:
    struct Cell {
        int x = 0;
        int y = 0;
        bool operator==(const Cell&) const = default;
    };
    using Path = std::vector<Cell>;

    engine::Ref<Board> board;
    // Where the stars of a drawn path fly to.
    engine::Ref<engine::RectTransform> targetUI;
    bool renderLine = false;
    std::vector<Tile*> firstPassEmptyTiles;
    std::vector<Tile*> secondPassEmptyTiles;

    bool IsPathValid(Tile* selectedTile1, Tile* selectedTile2);
    // The shortest path of IsPathValid, without drawing; empty when there is none.
    Path ShortestPath(Tile* selectedTile1, Tile* selectedTile2);

    std::optional<Path> CheckStraightLinePath(Tile* firstTile, Tile* secondTile) const;
    std::optional<Path> CheckOneBendLinePath(Tile* firstTile, Tile* secondTile);
    std::optional<Path> CheckTwoBendsLinePath(Tile* firstTile, Tile* secondTile);
    std::optional<Path> TryGetStraightPath(Tile* fromTile, Tile* toTile, int dx, int dy) const;
    void TryGetAllStraightEmptyTiles(Tile* fromTile, std::vector<Tile*>& result) const;
    void TryGetEmptyTilesInDirection(Tile* fromTile, std::vector<Tile*>& result, int dx, int dy) const;
    static void TryAddPath(const std::optional<Path>& path, std::vector<Path>& validPaths);
    static float GetTotalDistance(const Path& path);

    void RenderLineShortestPath(const Path& path);
    void RenderMatchingLine(engine::Vector3 startPoint, engine::Vector3 endPoint, bool spawnFirstPoint);

private:
    std::optional<Path> FirstWalk(Tile* from, Tile* to) const;
};

}  // namespace Onet
