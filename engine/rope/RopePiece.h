#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {

class EdgeCollider2D;
class Rope;

// One straight stretch of a rope, a child object of the rope: from its back band point (the anchor, or
// the corner the rope wraps around behind it) to its front band point (the next corner, or the rope's
// front end). The first piece, the one at the front end, is the rope object's first child piece.
class RopePiece : public Component {
public:
    // The next piece toward the anchor; null for the piece that starts at the anchor.
    RopePiece* backPiece() const { return back_.get(); }
    // The next piece toward the front end; null for the first piece.
    RopePiece* frontPiece() const { return front_.get(); }
    Vector3 backBandPoint() const { return {backPoint_.x, backPoint_.y, z_}; }
    Vector3 frontBandPoint() const { return {frontPoint_.x, frontPoint_.y, z_}; }
    float Length() const { return Vector2::Distance(backPoint_, frontPoint_); }
    // The rope's own collider along the piece (a trigger), when the rope gives its pieces colliders.
    EdgeCollider2D* edge() const { return edge_; }

private:
    friend class Rope;
    Ref<RopePiece> back_;
    Ref<RopePiece> front_;
    Vector2 backPoint_, frontPoint_;
    float z_ = 0;
    float wrapSign_ = 0;  // the turn at the back band point when it is a corner: +1 left, -1 right
    EdgeCollider2D* edge_ = nullptr;
};

}  // namespace engine
