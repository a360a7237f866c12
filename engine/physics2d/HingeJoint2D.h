#pragma once

#include "engine/physics2d/AnchoredJoint2D.h"

namespace engine {

struct JointMotor2D {
    float motorSpeed = 0;  // degrees per second
    float maxMotorTorque = 10000;
};

struct JointAngleLimits2D {
    float min = 0;  // degrees, relative to the angle when the joint was made
    float max = 359;
};

// Lets the body turn about an anchor point. anchor is in the body's local space; connectedAnchor in the
// connected body's local space (world space without a connected body). With autoConfigureConnectedAnchor the
// connected anchor is placed where the anchor is when the joint is made.
class HingeJoint2D : public AnchoredJoint2D {
public:
    HingeJoint2D() : AnchoredJoint2D(true) {}

    bool useMotor() const { return useMotor_; }
    void setUseMotor(bool value);
    JointMotor2D motor() const { return motor_; }
    void setMotor(JointMotor2D m);
    bool useLimits() const { return useLimits_; }
    void setUseLimits(bool value);
    JointAngleLimits2D limits() const { return limits_; }
    void setLimits(JointAngleLimits2D l);

    // Angle (degrees) and speed (degrees per second) of the body relative to the connected body.
    float jointAngle() const;
    float jointSpeed() const;

protected:
    b2Joint* CreateJoint(b2World& world, b2Body* own, b2Body* other) override;

private:
    void ApplyMotorAndLimits();

    bool useMotor_ = false;
    JointMotor2D motor_;
    bool useLimits_ = false;
    JointAngleLimits2D limits_;
};

}  // namespace engine
