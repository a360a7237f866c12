/*
 * Drives a Box2D revolute joint from settings kept in degrees; Box2D works in radians, so values
 * are converted on the way in and out. The setters store a value and call ApplyMotorAndLimits,
 * which changes a live joint in place. With no joint yet, the value waits in its field until
 * CreateJoint copies it.
 */
#include "engine/physics2d/HingeJoint2D.h"

#include "engine/physics2d/detail/Box2DConvert.h"

namespace engine {

using b2conv::ToB2;

void HingeJoint2D::setUseMotor(bool value) {
    useMotor_ = value;
    ApplyMotorAndLimits();
}

void HingeJoint2D::setMotor(JointMotor2D m) {
    motor_ = m;
    ApplyMotorAndLimits();
}

void HingeJoint2D::setUseLimits(bool value) {
    useLimits_ = value;
    ApplyMotorAndLimits();
}

void HingeJoint2D::setLimits(JointAngleLimits2D l) {
    limits_ = l;
    ApplyMotorAndLimits();
}

void HingeJoint2D::ApplyMotorAndLimits() {
    auto* j = static_cast<b2RevoluteJoint*>(joint());
    if (!j) return;
    j->EnableMotor(useMotor_);
    j->SetMotorSpeed(motor_.motorSpeed * Mathf::Deg2Rad);
    j->SetMaxMotorTorque(motor_.maxMotorTorque);
    // The limits may come in either order, but Box2D needs lower <= upper: min 90 and max -30
    // become -30 and 90.
    float lo = std::min(limits_.min, limits_.max), hi = std::max(limits_.min, limits_.max);
    j->EnableLimit(useLimits_);
    j->SetLimits(lo * Mathf::Deg2Rad, hi * Mathf::Deg2Rad);
    j->GetBodyA()->SetAwake(true);
    j->GetBodyB()->SetAwake(true);
}

float HingeJoint2D::jointAngle() const {
    auto* j = static_cast<b2RevoluteJoint*>(joint());
    return j ? j->GetJointAngle() * Mathf::Rad2Deg : 0.0f;
}

float HingeJoint2D::jointSpeed() const {
    auto* j = static_cast<b2RevoluteJoint*>(joint());
    return j ? j->GetJointSpeed() * Mathf::Rad2Deg : 0.0f;
}

b2Joint* HingeJoint2D::CreateJoint(b2World& world, b2Body* own, b2Body* other) {
    // The connected side is body A so that the joint angle is the body's turn relative to it.
    b2RevoluteJointDef def;
    def.bodyA = other;
    def.bodyB = own;
    b2Vec2 worldAnchor;
    ResolveAnchors(own, other, def.localAnchorA, def.localAnchorB, worldAnchor);
    // Makes the present relative turn the zero angle: with own at 50 degrees and other at 20, the
    // reference is 30, and jointAngle() starts at 0.
    def.referenceAngle = own->GetAngle() - other->GetAngle();
    def.collideConnected = enableCollision();
    def.enableMotor = useMotor_;
    def.motorSpeed = motor_.motorSpeed * Mathf::Deg2Rad;
    def.maxMotorTorque = motor_.maxMotorTorque;
    def.enableLimit = useLimits_;
    def.lowerAngle = std::min(limits_.min, limits_.max) * Mathf::Deg2Rad;
    def.upperAngle = std::max(limits_.min, limits_.max) * Mathf::Deg2Rad;
    return world.CreateJoint(&def);
}

}  // namespace engine
