/*
 * Turns the distance settings into a Box2D distance joint. CreateJoint fills a new definition from
 * the fields, while ApplyLengths passes the same fields to a joint that already exists.
 */
#include "engine/physics2d/DistanceJoint2D.h"

#include "engine/physics2d/detail/Box2DConvert.h"

namespace engine {

using b2conv::ToB2;

namespace {
constexpr float kMinLength = 0.005f;
}

// An explicit distance ends auto mode, so a later CreateJoint uses it instead of measuring the
// anchors.
void DistanceJoint2D::setDistance(float d) {
    distance_ = std::max(kMinLength, d);
    autoDistance_ = false;
    ApplyLengths();
}

void DistanceJoint2D::setMaxDistanceOnly(bool value) {
    maxDistanceOnly_ = value;
    ApplyLengths();
}

void DistanceJoint2D::ApplyLengths() {
    auto* j = static_cast<b2DistanceJoint*>(joint());
    if (!j) return;
    j->SetLength(distance_);
    j->SetMaxLength(distance_);
    j->SetMinLength(maxDistanceOnly_ ? kMinLength : distance_);
    j->GetBodyA()->SetAwake(true);
    j->GetBodyB()->SetAwake(true);
}

b2Joint* DistanceJoint2D::CreateJoint(b2World& world, b2Body* own, b2Body* other) {
    b2DistanceJointDef def;
    def.bodyA = other;
    def.bodyB = own;
    b2Vec2 a;
    ResolveAnchors(own, other, def.localAnchorA, def.localAnchorB, a);
    // The measured length is stored, so distance() answers it afterwards. Anchors at the same spot
    // give 0.005, not 0.
    if (autoDistance_) {
        distance_ = std::max(kMinLength, (other->GetWorldPoint(def.localAnchorA) - a).Length());
    }
    def.length = distance_;
    def.maxLength = distance_;
    def.minLength = maxDistanceOnly_ ? kMinLength : distance_;
    def.collideConnected = enableCollision();
    return world.CreateJoint(&def);
}

}  // namespace engine
