/*
 * Stores a spring's settings and builds a Box2D distance joint from them; the setters here clamp a
 * value, then call Rebuild.
 */
#include "engine/physics2d/SpringJoint2D.h"

#include "engine/physics2d/detail/Box2DConvert.h"

namespace engine {

using b2conv::ToB2;

void SpringJoint2D::setDistance(float d) {
    distance_ = std::max(0.005f, d);
    // Without this, CreateJoint would replace the given length with the measured one.
    autoDistance_ = false;
    Rebuild();
}

void SpringJoint2D::setFrequency(float hz) {
    frequency_ = std::max(0.0f, hz);
    Rebuild();
}

void SpringJoint2D::setDampingRatio(float ratio) {
    dampingRatio_ = std::max(0.0f, ratio);
    Rebuild();
}

b2Joint* SpringJoint2D::CreateJoint(b2World& world, b2Body* own, b2Body* other) {
    b2DistanceJointDef def;
    def.bodyA = other;
    def.bodyB = own;
    b2Vec2 a;
    ResolveAnchors(own, other, def.localAnchorA, def.localAnchorB, a);
    // The rest length is the gap between the anchors at creation, written back to distance_;
    // anchors that coincide give 0.005, not 0.
    if (autoDistance_) distance_ = std::max(0.005f, (other->GetWorldPoint(def.localAnchorA) - a).Length());
    def.length = distance_;
    def.minLength = 0.0f;
    def.maxLength = FLT_MAX;
    if (frequency_ > 0) {
        b2LinearStiffness(def.stiffness, def.damping, frequency_, dampingRatio_, other, own);
    } else {
        // No frequency: a rigid rod.
        def.minLength = def.maxLength = distance_;
    }
    def.collideConnected = enableCollision();
    return world.CreateJoint(&def);
}

}  // namespace engine
