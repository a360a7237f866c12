#pragma once

#include "engine/physics2d/Joint2D.h"

namespace engine {

// Keeps the anchors at `distance` apart; with maxDistanceOnly they may come closer (a rope). With
// autoConfigureDistance the distance is the anchors' separation when the joint is made.
class DistanceJoint2D : public Joint2D {
public:
    Vector2 anchor() const { return anchor_; }
    void setAnchor(Vector2 a);
    Vector2 connectedAnchor() const { return connectedAnchor_; }
    void setConnectedAnchor(Vector2 a);
    bool autoConfigureConnectedAnchor() const { return autoConnected_; }
    void setAutoConfigureConnectedAnchor(bool value) { autoConnected_ = value; }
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

    Vector2 anchor_;
    Vector2 connectedAnchor_;
    bool autoConnected_ = false;
    float distance_ = 1.0f;
    bool autoDistance_ = true;
    bool maxDistanceOnly_ = false;
};

}  // namespace engine
