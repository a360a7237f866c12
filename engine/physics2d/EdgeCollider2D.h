#pragma once

#include <vector>

#include "engine/physics2d/Collider2D.h"

namespace engine {

// An open line through the points (local space), solid from both sides. Fewer than two distinct points
// give no shape.
class EdgeCollider2D : public Collider2D {
public:
    EdgeCollider2D();

    const std::vector<Vector2>& points() const { return points_; }
    void setPoints(std::vector<Vector2> pts);
    int pointCount() const { return static_cast<int>(points_.size()); }
    int edgeCount() const { return points_.size() < 2 ? 0 : static_cast<int>(points_.size()) - 1; }
    float edgeRadius() const { return edgeRadius_; }
    void setEdgeRadius(float r);

protected:
    void BuildShapes(std::vector<ShapePart>& out, Vector2 scale) const override;

private:
    std::vector<Vector2> points_;
    float edgeRadius_ = 0;
};

}  // namespace engine
