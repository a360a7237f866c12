#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class EdgeCollider2D;
class RopePiece;
}  // namespace engine

namespace DrawStickMan::SamoLD {

// Keeps the rope object's own two-point edge along the rope's first piece (from its back band point to the
// hand), every physics step, so the stretch just behind the hand collides.
class RopeCollider : public engine::Component {
public:
    engine::Ref<engine::EdgeCollider2D> edgeCollider2D;
    engine::Ref<engine::RopePiece> startPiece;

    void Awake() override;
    void FixedUpdate() override;
};

}  // namespace DrawStickMan::SamoLD
