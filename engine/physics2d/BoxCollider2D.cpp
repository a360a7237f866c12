/*
 * Turns a size, offset and edge radius into one four-cornered polygon in scaled local space.
 */
#include "engine/physics2d/BoxCollider2D.h"

#include <cmath>

namespace engine {

void BoxCollider2D::setSize(Vector2 s) {
    size_ = {std::fabs(s.x), std::fabs(s.y)};
    ShapeChanged();
}

void BoxCollider2D::setEdgeRadius(float r) {
    edgeRadius_ = r < 0 ? 0 : r;
    ShapeChanged();
}

void BoxCollider2D::BuildShapes(std::vector<ShapePart>& out, Vector2 scale) const {
    Vector2 h{size_.x * 0.5f, size_.y * 0.5f};
    Vector2 c = offset();
    ShapePart part;
    part.kind = ShapePart::Kind::Polygon;
    part.points = {
        Vector2::Scale({c.x - h.x, c.y - h.y}, scale), Vector2::Scale({c.x + h.x, c.y - h.y}, scale),
        Vector2::Scale({c.x + h.x, c.y + h.y}, scale), Vector2::Scale({c.x - h.x, c.y + h.y}, scale)};
    // A radius has no separate axes, so the larger scale wins: 0.1 under scale (2, -3) becomes
    // 0.3. The absolute values keep mirrored objects from giving a negative radius.
    part.radius = edgeRadius_ * std::max(std::fabs(scale.x), std::fabs(scale.y));
    out.push_back(std::move(part));
}

}  // namespace engine
