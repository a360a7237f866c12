#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace Ludo::SamoLD {

// Builds the ludo scene in code: the board with its routes, the four corners with their dice and pieces,
// the seat menu, the rank popup and the shared win screen.
class LudoSceneBuilder {
public:
    static constexpr float kCell = 0.62f;
    static constexpr float kBoardY = 0.6f;
    static constexpr int kTrackLength = 52;
    static constexpr int kRouteLength = 57;

    static void Build(engine::Scene& scene);
    static void RegisterSprites(engine::Engine& engine);
    // The outer track, clockwise from Green's start: {row, column} of each cell on the 15 x 15 grid.
    static const std::vector<std::array<int, 2>>& Track();
    // Where a grid cell sits in the world.
    static engine::Vector3 CellPosition(float row, float column);
};

}  // namespace Ludo::SamoLD
