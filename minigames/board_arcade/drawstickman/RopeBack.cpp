/*
 * Winds the hand back to the rope's fixed end. The retraction starts when the level starts and
 * again each time HandController reports a release; a new press stops it. RetractRopeSequence is
 * the outer coroutine: it visits the rope's corners, then goes straight towards the anchor and
 * halts at stopDistance. Each leg is a tween run by MoveFrontEndTo, so both the coroutine handle
 * and the tween handle are needed to cancel a retraction.
 */
#include "minigames/board_arcade/drawstickman/RopeBack.h"

#include <vector>

#include "engine/physics2d/Rigidbody2D.h"
#include "engine/rope/Rope.h"
#include "engine/rope/RopePiece.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace DrawStickMan::SamoLD {

void RopeBack::Start() {
    if (!fixedPos) fixedPos = gameObject();
    if (!frontEndRigidbody) frontEndRigidbody = gameObject()->GetComponentInChildren<engine::Rigidbody2D>();
    retract_ = StartCoroutine(RetractRopeSequence());
}

engine::RopePiece* RopeBack::StartPiece() const {
    auto* rope = GetComponent<engine::Rope>();
    return rope ? rope->firstPiece() : nullptr;
}

void RopeBack::StopDragging() {
    StopRetracting();
    retract_ = StartCoroutine(RetractRopeSequence());
}

void RopeBack::StopRetracting() {
    if (retract_) StopCoroutine(retract_);
    retract_ = {};
    // Stopping the coroutine does not end the leg already in motion, so its tween is killed too.
    move_.Kill();
}

engine::Routine RopeBack::RetractRopeSequence() {
    engine::Vector3 anchor = fixedPos ? fixedPos->transform()->position() : transform()->position();
    // Corner by corner, the one nearest the hand first: the rope's band points run anchor, corners, hand.
    auto* rope = GetComponent<engine::Rope>();
    std::vector<engine::Vector3> band = rope ? rope->BandPoints() : std::vector<engine::Vector3>{};
    // For the points anchor, c1, c2, hand, k runs 2, 1 and visits c2, then c1. A straight rope has
    // two points and skips the loop, as does an empty band.
    for (int k = static_cast<int>(band.size()) - 2; k >= 1; --k) {
        // A corner that coincides with the anchor would pull the hand past the stopping distance.
        if ((band[static_cast<size_t>(k)] - anchor).magnitude() < 1e-5f) break;
        co_await MoveFrontEndTo(band[static_cast<size_t>(k)]);
    }
    if (engine::Rigidbody2D* body = frontEndRigidbody.get()) {
        engine::Vector3 hand = body->transform()->position();
        // Levels the depth so that the distance is measured in the plane.
        hand.z = anchor.z;
        engine::Vector3 away = hand - anchor;
        // With the anchor at (0,0) and the hand at (6,8), the distance is 10 and the goal is
        // (1.2,1.6), 2 units out. A hand already within stopDistance stays put.
        if (away.magnitude() > stopDistance)
            co_await MoveFrontEndTo(anchor + away.normalized() * stopDistance);
    }
    // Clears the handle so that IsRetracting turns false once the hand has arrived.
    retract_ = {};
}

engine::Routine RopeBack::MoveFrontEndTo(engine::Vector3 targetPosition) {
    engine::Rigidbody2D* body = frontEndRigidbody.get();
    if (!body) co_return;
    engine::Vector2 from = body->position();
    engine::Vector2 to{targetPosition.x, targetPosition.y};
    // Constant speed: 8 units at 10 units per second take 0.8 s. A speed of zero or less falls
    // back to 10, which also avoids a division by zero.
    float duration = engine::Vector2::Distance(from, to) / (retractSpeed > 0.0f ? retractSpeed : 10.0f);
    engine::Ref<engine::Rigidbody2D> ref(body);
    move_.Kill();
    move_ = engine::Tween::To(
                body->gameObject(), [from] { return from; },
                [ref](engine::Vector2 p) {
                    if (ref) ref->setPosition(p);
                },
                to, duration)
                .SetEase(engine::Ease::Linear)
                .OnComplete([ref] {
                    if (ref) ref->setVelocity({0, 0});
                });
    // Waits as long as the tween runs, so the next leg starts from the end of this one.
    co_await engine::WaitSeconds(duration);
}

}  // namespace DrawStickMan::SamoLD
