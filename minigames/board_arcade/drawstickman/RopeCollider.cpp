/*
 * Fits a two-point edge collider to the rope's first piece. Each physics step looks the piece up,
 * converts its two band points to the collider's local space and writes them if they have changed.
 */
#include "minigames/board_arcade/drawstickman/RopeCollider.h"

#include <vector>

#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/rope/Rope.h"
#include "engine/rope/RopePiece.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace DrawStickMan::SamoLD {

void RopeCollider::Awake() {
    if (!edgeCollider2D) edgeCollider2D = GetComponent<engine::EdgeCollider2D>();
}

void RopeCollider::FixedUpdate() {
    // The rope starts a new first piece at each corner it wraps: look it up again every step.
    auto* rope = GetComponent<engine::Rope>();
    startPiece = rope ? rope->firstPiece() : nullptr;
    // Without a piece the collider keeps its last edge.
    if (!edgeCollider2D || !startPiece) return;
    const engine::Transform* own = edgeCollider2D->transform();
    // Edge points are local to the collider's transform, while band points are in world space.
    std::vector<engine::Vector2> points{own->InverseTransformPoint(startPiece->backBandPoint()).xy(),
                                        own->InverseTransformPoint(startPiece->frontBandPoint()).xy()};
    const auto& now = edgeCollider2D->points();
    // An unchanged edge is left alone, so a resting rope does not reset its collider each step.
    if (now.size() == 2 && now[0] == points[0] && now[1] == points[1]) return;
    edgeCollider2D->setPoints(std::move(points));
}

}  // namespace DrawStickMan::SamoLD
