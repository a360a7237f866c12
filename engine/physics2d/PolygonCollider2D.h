#pragma once

#include <vector>

#include "engine/physics2d/Collider2D.h"

namespace engine {

// One or more closed outlines (paths) in the object's local space. A convex path of up to eight points is one
// shape; a concave or larger path is cut into triangles. Paths with fewer than three distinct points are
// skipped with a warning.
class PolygonCollider2D : public Collider2D {
public:
    PolygonCollider2D();

    // The first path.
    const std::vector<Vector2>& points() const;
    void setPoints(std::vector<Vector2> points);
    int pathCount() const { return static_cast<int>(paths_.size()); }
    void setPathCount(int count);
    const std::vector<Vector2>& GetPath(int index) const;
    void SetPath(int index, std::vector<Vector2> points);

protected:
    void BuildShapes(std::vector<ShapePart>& out, Vector2 scale) const override;

private:
    std::vector<std::vector<Vector2>> paths_;
};

}  // namespace engine
