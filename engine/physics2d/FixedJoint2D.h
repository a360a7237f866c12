#pragma once

#include "engine/physics2d/Joint2D.h"

namespace engine {

// Holds the body at its current position and angle relative to the connected body (or the world).
// frequency 0 is rigid; above 0 the hold is springy.
class FixedJoint2D : public Joint2D {
public:
    float frequency() const { return frequency_; }
    void setFrequency(float hz);
    float dampingRatio() const { return dampingRatio_; }
    void setDampingRatio(float ratio);

protected:
    b2Joint* CreateJoint(b2World& world, b2Body* own, b2Body* other) override;

private:
    float frequency_ = 0.0f;
    float dampingRatio_ = 0.0f;
};

}  // namespace engine
