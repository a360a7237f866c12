#pragma once

#include "engine/physics2d/AnchoredJoint2D.h"

namespace engine {

// Keeps the anchors at `distance` apart; with maxDistanceOnly they may come closer (a rope). With
// autoConfigureDistance the distance is the anchors' separation when the joint is made.
class DistanceJoint2D : public AnchoredJoint2D {
public:
    DistanceJoint2D() : AnchoredJoint2D(false) {}
    float distance() const { return distance_; }
    void setDistance(float d);
    bool autoConfigureDistance() const { return autoDistance_; }
    void setAutoConfigureDistance(bool value) { autoDistance_ = value; }
    bool maxDistanceOnly() const { return maxDistanceOnly_; }
    void setMaxDistanceOnly(bool value);

protected:
    b2Joint* CreateJoint(b2World& world, b2Body* own, b2Body* other) override;

private:
    void ApplyLengths();

    float distance_ = 1.0f;
    bool autoDistance_ = true;
    bool maxDistanceOnly_ = false;
};

}  // namespace engine
