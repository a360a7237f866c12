/*
 * Makes a Box2D weld joint and rebuilds it on each setting change, which takes the bodies' pose at
 * that moment as the one to hold.
 */
#include "engine/physics2d/FixedJoint2D.h"

#include "engine/physics2d/detail/Box2DConvert.h"

namespace engine {

void FixedJoint2D::setFrequency(float hz) {
    frequency_ = std::max(0.0f, hz);
    Rebuild();
}

void FixedJoint2D::setDampingRatio(float ratio) {
    dampingRatio_ = std::max(0.0f, ratio);
    Rebuild();
}

b2Joint* FixedJoint2D::CreateJoint(b2World& world, b2Body* own, b2Body* other) {
    b2WeldJointDef def;
    def.Initialize(other, own, own->GetPosition());
    // Skipped at frequency 0: stiffness and damping then stay 0, which Box2D treats as rigid.
    if (frequency_ > 0) b2AngularStiffness(def.stiffness, def.damping, frequency_, dampingRatio_, other, own);
    def.collideConnected = enableCollision();
    return world.CreateJoint(&def);
}

}  // namespace engine
