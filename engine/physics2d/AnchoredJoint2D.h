#pragma once

#include "engine/physics2d/Joint2D.h"

struct b2Vec2;

namespace engine {

// A joint with an anchor on its own body and one on the connected body (or in the world when there is none).
// With autoConfigureConnectedAnchor the connected anchor is placed under the own anchor when the joint is
// made.
class AnchoredJoint2D : public Joint2D {
public:
    Vector2 anchor() const { return anchor_; }
    void setAnchor(Vector2 a);
    Vector2 connectedAnchor() const { return connectedAnchor_; }
    void setConnectedAnchor(Vector2 a);
    bool autoConfigureConnectedAnchor() const { return autoConnected_; }
    void setAutoConfigureConnectedAnchor(bool value) { autoConnected_ = value; }

protected:
    explicit AnchoredJoint2D(bool autoConnectedByDefault) : autoConnected_(autoConnectedByDefault) {}
    // Fills both local anchors of a joint definition (body A the connected side, body B the own body) and
    // answers the own anchor in world space; an automatic connected anchor is stored back.
    void ResolveAnchors(b2Body* own, b2Body* other, b2Vec2& localAnchorA, b2Vec2& localAnchorB,
                        b2Vec2& worldAnchor);

private:
    Vector2 anchor_;
    Vector2 connectedAnchor_;
    bool autoConnected_;
};

}  // namespace engine
