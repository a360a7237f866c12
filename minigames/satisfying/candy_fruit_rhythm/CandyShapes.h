#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Parvand::Game2 {

// One stamped candy shape: its closed outline (candy-local units), the checkpoints on it (outline point
// indices, in order around it; outer piece i lies between checkpoints i and i + 1), the danger marks and
// the needle's possible start points.
struct CandyShape {
    std::string name;
    std::vector<engine::Vector2> outline;
    std::vector<int> checkpoints;
    std::vector<engine::Vector2> dangers;
    std::vector<int> starts;
};

// The authored shapes, in play order: circle, triangle, star, umbrella, heart.
const std::vector<CandyShape>& CandyShapes();

// Distance from a point to the closed outline.
float DistanceToOutline(const std::vector<engine::Vector2>& outline, engine::Vector2 p);
// Distance from a point to the segment a-b.
float DistanceToSegment(engine::Vector2 a, engine::Vector2 b, engine::Vector2 p);

}  // namespace Parvand::Game2
