#pragma once

#include "engine/physics2d/AnchoredJoint2D.h"

namespace engine {

// A spring between the anchors with rest length `distance`, oscillating at `frequency` (Hz) and damped by
// dampingRatio (0 none, 1 critical).
class SpringJoint2D : public AnchoredJoint2D {
public:
    SpringJoint2D() : AnchoredJoint2D(false) {}
    float distance() const { return distance_; }
    void setDistance(float d);
    bool autoConfigureDistance() const { return autoDistance_; }
    void setAutoConfigureDistance(bool value) { autoDistance_ = value; }
    float frequency() const { return frequency_; }
    void setFrequency(float hz);
    float dampingRatio() const { return dampingRatio_; }
    void setDampingRatio(float ratio);

protected:
    b2Joint* CreateJoint(b2World& world, b2Body* own, b2Body* other) override;

private:
    float distance_ = 1.0f;
    bool autoDistance_ = true;
    float frequency_ = 1.0f;
    float dampingRatio_ = 0.0f;
};

}  // namespace engine
