/*
 * Keeps a collider component and its entry in the physics world in step. OnEnable adds it,
 * OnDisable takes it out, and the setters store a value and call ShapeChanged, which syncs the
 * entry if there is one.
 */
#include "engine/physics3d/Collider3D.h"

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Collider3D::~Collider3D() {
    // Normally out of the world in OnDisable; this covers a world that is still around at teardown.
    if (id_ != physics3d::kNoCollider)
        if (Physics3D* w = world()) w->RemoveCollider(*this);
}

Physics3D* Collider3D::world() const {
    // Null without an object, so callers test the result.
    return gameObject() ? engine().FindSystem<Physics3D>() : nullptr;
}

void Collider3D::OnEnable() {
    engine().System<Physics3D>().AddCollider(*this);
}

void Collider3D::OnDisable() {
    if (Physics3D* w = world()) w->RemoveCollider(*this);
}

void Collider3D::ShapeChanged() {
    if (id_ == physics3d::kNoCollider) return;
    if (Physics3D* w = world()) w->SyncCollider(*this);
}

void Collider3D::setIsTrigger(bool trigger) {
    isTrigger_ = trigger;
    ShapeChanged();
}

void Collider3D::setCenter(Vector3 c) {
    center_ = c;
    ShapeChanged();
}

void Collider3D::setBounciness(float value) {
    bounciness_ = Mathf::Clamp01(value);
    ShapeChanged();
}

void Collider3D::setFriction(float value) {
    // Negative friction becomes 0 but has no upper limit, unlike bounciness, which is held between
    // 0 and 1.
    friction_ = value < 0.0f ? 0.0f : value;
    ShapeChanged();
}

Bounds Collider3D::bounds() const {
    Physics3D* w = world();
    if (id_ == physics3d::kNoCollider || !w) {
        // Out of the world there is no shape to measure, so the answer is a default Bounds at the
        // object's position, without the center() offset.
        Bounds out;
        if (gameObject()) out.center = transform()->position();
        return out;
    }
    return w->world().GetColliderBounds(id_);
}

}  // namespace engine
