/*
 * Turns pointer input into movement of the hand's rigidbody. A press outside the UI starts a drag
 * and stops the rope's retraction; a release ends the drag and lets RopeBack pull the hand in
 * again. In between, Update works in one of two modes: near, where the hand goes to the pointer,
 * and far, where it keeps the offset it had when the drag began. Both modes move through MoveHand,
 * which runs one short tween at a time, and turn the hand through RotateTowardsDirection.
 */
#include "minigames/board_arcade/drawstickman/HandController.h"

#include <cmath>
#include <vector>

#include "core/kits/horse_racing/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "minigames/board_arcade/drawstickman/LevelManager.h"
#include "minigames/board_arcade/drawstickman/RopeBack.h"
#include "minigames/board_arcade/drawstickman/TargetController.h"

namespace DrawStickMan::SamoLD {

void HandController::Start() {
    if (!rb) rb = GetComponent<engine::Rigidbody2D>();
    // Takes the nearest ancestor with a RopeBack, starting from the parent and not from the hand
    // itself.
    if (!ropeBack)
        for (engine::SceneObject* o = gameObject()->parentObject(); o && !ropeBack; o = o->parentObject())
            ropeBack = o->GetComponent<RopeBack>();
}

engine::Vector3 HandController::PointerWorld() const {
    engine::Vector3 screen = engine::Input::Of(engine()).mousePosition();
    LevelManager* levels = LevelManager::Instance();
    engine::Camera* cam = levels && levels->cam ? levels->cam.get() : engine::Camera::main(engine());
    engine::Vector3 p = cam ? cam->ScreenToWorldPoint(screen) : screen;
    // Depth is dropped so that distances to the hand are measured in the plane; Update zeroes the
    // hand's z for the same reason.
    return {p.x, p.y, 0.0f};
}

bool HandController::IsPointerOverUI() const {
    std::vector<engine::RaycastResult> hits;
    engine::Vector3 at = engine::Input::Of(engine()).mousePosition();
    engine::EventSystem::Of(engine()).RaycastAll({at.x, at.y}, hits);
    for (const auto& hit : hits)
        if (!hit.isWorld) return true;
    return false;
}

void HandController::Update() {
    engine::Input& input = engine::Input::Of(engine());
    if (input.GetMouseButtonDown(0) && !TargetController::isTarget && !IsPointerOverUI()) {
        if (!isDragging)
            MiniGame::HorseRacing::SoundManager::PlaySound(MiniGame::HorseRacing::SoundEffect::SketchHand);
        isDragging = true;
        // A drag step and a retraction would both set the body's position, so each side is stopped
        // before the other takes over.
        moveTween.Kill();
        if (ropeBack) ropeBack->StopRetracting();
        lastMousePosition = PointerWorld();
    }
    if (isDragging && input.GetMouseButtonUp(0)) {
        isDragging = false;
        moveTween.Kill();
        if (ropeBack) ropeBack->StopDragging();
        isFar = false;
        isNear = false;
        return;
    }
    if (!isDragging) return;
    engine::Vector3 p = PointerWorld();
    lastMousePosition = p;
    targetPosition = p;
    engine::Vector3 hand = transform()->position();
    hand.z = 0;
    // Near mode is sticky: once the pointer has been within the threshold, isNear holds until
    // release, however far the pointer then runs ahead.
    if (isNear || (hand - p).magnitude() < fastMoveThreshold) {
        MoveHand(p, 0.15f);
        RotateTowardsDirection(p - hand);
        isFar = false;
        isNear = true;
        return;
    }
    // The offset is taken once, on the first far frame. With the hand at (0,0) and a press at
    // (12,0), deltaX is 12 and the target is (0,0), so nothing jumps; moving the pointer to (15,0)
    // gives the target (3,0).
    if (!isFar) {
        deltaX = p.x - hand.x;
        deltaY = p.y - hand.y;
        isFar = true;
    }
    if (std::fabs(deltaX) >= 1.0f || std::fabs(deltaY) >= 1.0f) {
        engine::Vector3 to{p.x - deltaX, p.y - deltaY, 0};
        RotateTowardsDirection(to - hand);
        MoveHand(to, 0.1f);
    }
}

void HandController::MoveHand(engine::Vector3 target, float duration) {
    // A running step is never redirected. The hand finishes it first, and a later frame starts the
    // next one towards wherever the pointer is by then.
    if (moveTween.IsActive() || !rb) return;
    engine::Vector2 from = rb->position();
    engine::Vector2 to{target.x, target.y};
    engine::Ref<engine::Rigidbody2D> body(rb.get());
    moveTween = engine::Tween::To(
                    gameObject(), [from] { return from; },
                    [body](engine::Vector2 v) {
                        // The body may be gone before the tween ends, so the reference is tested
                        // on each step.
                        if (body) body->setPosition(v);
                    },
                    to, duration)
                    .SetEase(engine::Ease::Linear);
}

void HandController::RotateTowardsDirection(engine::Vector3 direction) {
    // Below about 0.03 units the direction is too short to give a steady angle, so the rotation
    // stays.
    if (direction.x * direction.x + direction.y * direction.y < 0.001f) return;
    // The extra 90 degrees make the hand's local down axis point along the movement: a move to the
    // right gives 0 + 90 = 90 degrees.
    float wanted = std::atan2(direction.y, direction.x) * 180.0f / 3.14159265f + 90.0f;
    engine::Quaternion target = engine::Quaternion::Euler(0, 0, wanted);
    // Each call covers a fifth of the remaining turn, so 90 degrees left become 72, then 57.6. The
    // turning speed therefore depends on how often Update runs.
    transform()->setRotation(engine::Quaternion::Slerp(transform()->rotation(), target, 0.2f));
}

}  // namespace DrawStickMan::SamoLD
