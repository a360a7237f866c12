/*
 * Puts a scene object's body in and out of the physics world and routes settings to wherever the
 * body's state currently lives. While body_ holds an id, State() answers the live record inside
 * the world; without one it answers desc_, so the same getters and setters work before and after
 * joining. Enabling and disabling the component ask Physics3D to add and remove the body. Pose
 * setters write the transform and the live state together and refresh the synced pose, while
 * forces are handed on to the world under the body's id.
 */
#include "engine/physics3d/Rigidbody.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

physics3d::ForceMode ToWorld(ForceMode mode) {
    switch (mode) {
        case ForceMode::Acceleration:
            return physics3d::ForceMode::Acceleration;
        case ForceMode::Impulse:
            return physics3d::ForceMode::Impulse;
        case ForceMode::VelocityChange:
            return physics3d::ForceMode::VelocityChange;
        default:
            return physics3d::ForceMode::Force;
    }
}

}  // namespace

Rigidbody::~Rigidbody() {
    // Normally out of the world in OnDisable; this covers a world that is still around at teardown.
    if (body_ != physics3d::kNoBody)
        if (Physics3D* w = world()) w->RemoveBody(*this);
}

Physics3D* Rigidbody::world() const {
    return gameObject() ? engine().FindSystem<Physics3D>() : nullptr;
}

void Rigidbody::OnEnable() {
    engine().System<Physics3D>().AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (Physics3D* w = world()) w->RemoveBody(*this);
}

// Also falls back to desc_ when the system or the record can't be found, so callers get a usable
// reference either way. Call it afresh after the body joins or leaves, since the other copy is
// current then.
physics3d::Rigidbody& Rigidbody::State() {
    if (body_ != physics3d::kNoBody)
        if (Physics3D* w = world())
            if (physics3d::Rigidbody* s = w->world().GetBody(body_)) return *s;
    return desc_;
}

const physics3d::Rigidbody& Rigidbody::State() const {
    return const_cast<Rigidbody*>(this)->State();
}

void Rigidbody::setIsKinematic(bool value) {
    physics3d::Rigidbody& s = State();
    // Leaving early matters: setting true on a body that is already kinematic must not wipe its
    // velocities.
    if (value == s.isKinematic) return;
    s.isKinematic = value;
    if (value) s.velocity = s.angularVelocity = Vector3{};
}

void Rigidbody::setMass(float kg) {
    // Written as a negated comparison so that NaN, which fails the test with >, is replaced too.
    if (!(kg > 1e-7f)) {
        Log::Warning("Rigidbody: mass must be above zero; 1e-7 is used.");
        kg = 1e-7f;
    }
    State().mass = kg;
}

void Rigidbody::setDrag(float value) {
    State().drag = std::max(0.0f, value);
}

void Rigidbody::setAngularDrag(float value) {
    State().angularDrag = std::max(0.0f, value);
}

void Rigidbody::setMaxAngularVelocity(float value) {
    State().maxAngularVelocity = std::max(0.0f, value);
}

void Rigidbody::setFreezeRotation(bool freeze) {
    int c = static_cast<int>(constraints());
    int bits = static_cast<int>(RigidbodyConstraints::FreezeRotation);
    // FreezeRotation is 16 + 32 + 64 = 112: a body with FreezePositionY (4) goes to 116 and back
    // to 4, so position bits survive.
    setConstraints(static_cast<RigidbodyConstraints>(freeze ? (c | bits) : (c & ~bits)));
}

Vector3 Rigidbody::position() const {
    if (body_ != physics3d::kNoBody) return State().position;
    return gameObject() ? transform()->position() : Vector3{};
}

void Rigidbody::setPosition(Vector3 p) {
    if (!gameObject()) return;
    transform()->setPosition(p);
    if (body_ != physics3d::kNoBody) {
        State().position = p;
        // Read back from the transform instead of copying p, so it matches what the transform
        // reports even if that differs by rounding.
        syncedPosition_ = transform()->position();
    }
}

Quaternion Rigidbody::rotation() const {
    if (body_ != physics3d::kNoBody) return State().rotation;
    return gameObject() ? transform()->rotation() : Quaternion::identity();
}

void Rigidbody::setRotation(Quaternion q) {
    if (!gameObject()) return;
    q = q.normalized();
    transform()->setRotation(q);
    if (body_ != physics3d::kNoBody) {
        State().rotation = q;
        syncedRotation_ = transform()->rotation();
    }
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (body_ == physics3d::kNoBody) return;
    if (Physics3D* w = world()) w->world().AddForce(body_, force, ToWorld(mode));
}

void Rigidbody::AddRelativeForce(Vector3 localForce, ForceMode mode) {
    AddForce(rotation() * localForce, mode);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (body_ == physics3d::kNoBody) return;
    if (Physics3D* w = world()) w->world().AddTorque(body_, torque, ToWorld(mode));
}

void Rigidbody::MovePosition(Vector3 target) {
    if (body_ == physics3d::kNoBody) {
        if (gameObject()) transform()->setPosition(target);
        return;
    }
    if (Physics3D* w = world()) w->world().MovePosition(body_, target);
}

void Rigidbody::MoveRotation(Quaternion target) {
    if (body_ == physics3d::kNoBody) {
        if (gameObject()) transform()->setRotation(target);
        return;
    }
    if (Physics3D* w = world()) w->world().MoveRotation(body_, target.normalized());
}

}  // namespace engine
