#pragma once

#include "engine/physics2d/Joint2D.h"

namespace engine {

// A spring between the anchors with rest length `distance`, oscillating at `frequency` (Hz) and damped by
// dampingRatio (0 none, 1 critical).
class SpringJoint2D : public Joint2D {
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
    float frequency() const { return frequency_; }
    void setFrequency(float hz);
    float dampingRatio() const { return dampingRatio_; }
    void setDampingRatio(float ratio);

protected:
    b2Joint* CreateJoint(b2World& world, b2Body* own, b2Body* other) override;

private:
    Vector2 anchor_;
    Vector2 connectedAnchor_;
    bool autoConnected_ = false;
    float distance_ = 1.0f;
    bool autoDistance_ = true;
    float frequency_ = 1.0f;
    float dampingRatio_ = 0.0f;
};

}  // namespace engine
