/*
 * Keeps a capsule's radius, height and axis valid and writes them, scaled, into a physics shape.
 */
#include "engine/physics3d/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

void CapsuleCollider::setRadius(float r) {
    radius_ = std::fabs(r);
    ShapeChanged();
}

void CapsuleCollider::setHeight(float h) {
    height_ = std::max(0.0f, h);
    ShapeChanged();
}

void CapsuleCollider::setDirection(int axis) {
    // A bad axis would index outside s in BuildShape, so the old one stays.
    if (axis < 0 || axis > 2) {
        Log::Warning("CapsuleCollider: direction must be 0, 1 or 2 (got " + std::to_string(axis) +
                     "); kept " + std::to_string(direction_) + ".");
        return;
    }
    direction_ = axis;
    ShapeChanged();
}

void CapsuleCollider::BuildShape(physics3d::Collider& out, Vector3 scale) const {
    float s[3] = {std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
    // The other two axes, wrapping round: for direction 1 they are 2 and 0, so scale (2, 1, 3)
    // gives across 3 and a radius of 0.5 becomes 1.5.
    float across = std::max(s[(direction_ + 1) % 3], s[(direction_ + 2) % 3]);
    out.shape = physics3d::ShapeType::Capsule;
    out.radius = radius_ * across;
    out.height = height_ * s[direction_];
    out.direction = direction_;
    out.center = Vector3::Scale(center(), scale);
}

}  // namespace engine
