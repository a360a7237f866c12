/*
 * Stores edge lengths without sign and fills in a scaled box shape on request.
 */
#include "engine/physics3d/BoxCollider.h"

#include <cmath>

namespace engine {

void BoxCollider::setSize(Vector3 s) {
    size_ = {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
    ShapeChanged();
}

void BoxCollider::BuildShape(physics3d::Collider& out, Vector3 scale) const {
    out.shape = physics3d::ShapeType::Box;
    out.size = {size_.x * std::fabs(scale.x), size_.y * std::fabs(scale.y), size_.z * std::fabs(scale.z)};
    // Unlike the size, the centre keeps the scale's sign, so mirroring moves it across.
    out.center = Vector3::Scale(center(), scale);
}

}  // namespace engine
