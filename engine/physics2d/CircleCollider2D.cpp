/*
 * Builds one circle, with its centre scaled per axis and its radius by the larger absolute scale:
 * 0.5 under (2, -3) gives 1.5.
 */
#include "engine/physics2d/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CircleCollider2D::setRadius(float r) {
    radius_ = std::fabs(r);
    ShapeChanged();
}

void CircleCollider2D::BuildShapes(std::vector<ShapePart>& out, Vector2 scale) const {
    ShapePart part;
    part.kind = ShapePart::Kind::Circle;
    part.points = {Vector2::Scale(offset(), scale)};
    part.radius = radius_ * std::max(std::fabs(scale.x), std::fabs(scale.y));
    out.push_back(std::move(part));
}

}  // namespace engine
