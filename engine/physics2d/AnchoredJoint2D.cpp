/*
 * Stores a joint's two anchors and turns them into body-local points when the joint is built;
 * changing either anchor rebuilds it.
 */
#include "engine/physics2d/AnchoredJoint2D.h"

#include "engine/physics2d/detail/Box2DConvert.h"

namespace engine {

using b2conv::ToB2;

void AnchoredJoint2D::setAnchor(Vector2 a) {
    anchor_ = a;
    Rebuild();
}

void AnchoredJoint2D::setConnectedAnchor(Vector2 a) {
    connectedAnchor_ = a;
    // Otherwise the rebuild would overwrite the given anchor with the automatic one.
    autoConnected_ = false;
    Rebuild();
}

void AnchoredJoint2D::ResolveAnchors(b2Body* own, b2Body* other, b2Vec2& localAnchorA, b2Vec2& localAnchorB,
                                     b2Vec2& worldAnchor) {
    localAnchorB = ToB2(anchor_);
    worldAnchor = own->GetWorldPoint(localAnchorB);
    if (autoConnected_) {
        localAnchorA = other->GetLocalPoint(worldAnchor);
        // Without a connected body the stored anchor is a world position, so the branch below
        // converts it back through GetLocalPoint.
        connectedAnchor_ = hasConnectedBody() ? b2conv::FromB2(localAnchorA) : b2conv::FromB2(worldAnchor);
    } else {
        localAnchorA =
            hasConnectedBody() ? ToB2(connectedAnchor_) : other->GetLocalPoint(ToB2(connectedAnchor_));
    }
}

}  // namespace engine
