#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Splits simple polygons into convex pieces the physics engine accepts.
class PolygonTriangulator {
public:
    using Triangle = std::array<Vector2, 3>;

    // Twice the signed area: positive for counter-clockwise points.
    static float SignedArea2(const std::vector<Vector2>& points);
    static bool IsConvex(const std::vector<Vector2>& points);
    // Drops repeated points (closer than minDistance) and a closing point equal to the first.
    static std::vector<Vector2> Clean(const std::vector<Vector2>& points, float minDistance = 0.005f);
    // Ear clipping of a simple polygon in either winding. Triangles come out counter-clockwise; slivers
    // thinner than the physics engine accepts are left out.
    static std::vector<Triangle> Triangulate(const std::vector<Vector2>& points);
};

}  // namespace engine
