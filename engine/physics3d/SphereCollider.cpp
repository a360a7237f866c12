/*
 * Turns a radius and the object's scale into a sphere shape, using the largest absolute axis, so
 * scale (1, -3, 2) triples the radius.
 */
#include "engine/physics3d/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void SphereCollider::setRadius(float r) {
    radius_ = std::fabs(r);
    ShapeChanged();
}

void SphereCollider::BuildShape(physics3d::Collider& out, Vector3 scale) const {
    out.shape = physics3d::ShapeType::Sphere;
    out.radius = radius_ * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    out.center = Vector3::Scale(center(), scale);
}

}  // namespace engine
