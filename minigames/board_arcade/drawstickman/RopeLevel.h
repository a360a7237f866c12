#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace DrawStickMan::SamoLD {

// A box on a level: its centre and size in world units.
struct LevelBox {
    engine::Vector2 centre;
    engine::Vector2 size;
};

// A hazard that goes from one point to another and back.
struct MovingHazard {
    LevelBox box;
    engine::Vector2 pointA;
    engine::Vector2 pointB;
    float moveDuration = 1.0f;
};

// One authored level: the stick man's shoulder (the rope's anchor), the target, the goal zone around
// the shoulder, the walls the rope wraps around, the hazards, and the drag that solves it (also the hint).
struct RopeLevel {
    std::string mission;
    engine::Vector2 anchor;
    engine::Vector2 target;
    LevelBox goal;
    std::vector<LevelBox> walls;
    std::vector<LevelBox> hazards;
    std::vector<MovingHazard> movers;
    // Hazards switched on and off every 3 s.
    std::vector<LevelBox> blinkers;
    // Drag points from the hand to the target.
    std::vector<engine::Vector2> solution;
};

// The 30 levels, in play order.
const std::vector<RopeLevel>& RopeLevels();

}  // namespace DrawStickMan::SamoLD
