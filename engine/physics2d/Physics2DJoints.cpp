/*
 * Registers joints and creates their Box2D counterparts once the bodies they need exist; a joint
 * that cannot be made yet stays registered, and AddBody tries it again.
 */
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/detail/Physics2DImpl.h"

namespace engine {

// ---------------------------------------------------------------- joints

void Physics2D::AddJoint(Joint2D& j) {
    if (j.registered_) return;
    j.registered_ = true;
    impl_->joints.push_back(&j);
    TryCreateJoint(j);
}

void Physics2D::RemoveJoint(Joint2D& j) {
    if (!j.registered_) return;
    j.registered_ = false;
    DestroyJointNow(j);
    Impl::Erase(impl_->joints, &j);
}

bool Physics2D::TryCreateJoint(Joint2D& j) {
    if (j.joint_ || j.broken_ || !j.registered_) return j.joint_ != nullptr;
    Rigidbody2D* own = j.attachedRigidbody();
    if (!own || !own->body_) return false;
    b2Body* other = nullptr;
    if (j.hasConnected_) {
        Rigidbody2D* cb = j.connected_.get();
        // A connected rigidbody that is gone, has no body yet or is the joint's own blocks
        // creation. Without a connection the shared anchor body takes its place.
        if (!cb || !cb->body_ || cb == own) return false;
        other = cb->body_;
    } else {
        other = anchorBody();
    }
    b2Joint* made = j.CreateJoint(impl_->world, own->body_, other);
    if (made) made->GetUserData().pointer = reinterpret_cast<uintptr_t>(&j);
    j.joint_ = made;
    return made != nullptr;
}

void Physics2D::DestroyJointNow(Joint2D& j) {
    if (!j.joint_) return;
    b2Joint* dead = j.joint_;
    dead->GetUserData().pointer = 0;
    j.joint_ = nullptr;
    // A joint that no longer exists must not go on reporting its last reaction.
    j.reactionForce_ = {};
    j.reactionTorque_ = 0;
    impl_->world.DestroyJoint(dead);
}

void Physics2D::RebuildJoint(Joint2D& j) {
    DestroyJointNow(j);
    TryCreateJoint(j);
}
}  // namespace engine
