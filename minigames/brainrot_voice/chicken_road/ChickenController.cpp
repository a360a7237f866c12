/*
 * Turns held touches into walking and reports what the chicken runs into. LateUpdate reads the
 * pointer and sets moveDirection, and FixedUpdate feeds that to the character controller. Triggers
 * and solid hits raise the events, and canMove gates the walking but not the collisions.
 */
#include "minigames/brainrot_voice/chicken_road/ChickenController.h"

#include "core/game/GameManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics3d/CharacterController.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/physics3d/ControllerColliderHit.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "minigames/brainrot_voice/chicken_road/RagdollController.h"

namespace TobiRK::Minigame::ChickenRoad {

void ChickenController::Awake() {
    if (!controller) controller = gameObject()->GetComponent<engine::CharacterController>();
}

void ChickenController::SetCanMove(bool value) {
    canMove = value;
    // LateUpdate returns early once canMove is false, so the walk has to be cleared here or the
    // running animation would stay on.
    if (!value) {
        moveDirection = 0.0f;
        if (anim) anim->SetBool("isRunning", false);
    }
}

void ChickenController::DisableAnimator() {
    SetCanMove(false);
    if (anim) anim->setEnabled(false);
}

void ChickenController::Face(float yaw) {
    transform()->setEulerAngles({0, yaw, 0});
}

void ChickenController::LateUpdate() {
    if (!canMove) return;
    engine::Input& input = engine::Input::Of(engine());
    if (input.GetMouseButtonDown(0)) {
        // Whether the press began on UI is decided once and kept until release, so sliding off a
        // button does not start a walk. The direction is first set on the frame after the press.
        Pelican::GameManager* gm = Pelican::GameManager::Instance();
        isTouchedUI =
            gm ? !gm->CheckNoTouchUI() : engine::EventSystem::Of(engine()).IsPointerOverGameObject();
    } else if (input.GetMouseButtonUp(0)) {
        isTouchedUI = false;
    } else if (!input.GetMouseButton(0) || isTouchedUI) {
        moveDirection = 0.0f;
    } else {
        int half = engine().screen().width / 2;
        moveDirection = input.mousePosition().x < static_cast<float>(half) ? -1.0f : 1.0f;
    }
    if (anim) anim->SetBool("isRunning", moveDirection != 0.0f);
    // Right is +x at 90 degrees and left is -90; a standing chicken turns to 180, facing -z.
    Face(moveDirection > 0 ? 90.0f : moveDirection < 0 ? -90.0f : 180.0f);
}

void ChickenController::FixedUpdate() {
    if (!canMove || !controller || !controller->enabled()) return;
    float dt = engine().time().deltaTime;
    // The steady downward part keeps the chicken on the ground, as Move applies no gravity of its
    // own.
    controller->Move({moveDirection * moveSpeed * dt, -5.0f * dt, 0});
}

void ChickenController::OnTriggerEnter(engine::Collider3D* other) {
    if (!other) return;
    engine::SceneObject* o = other->gameObject();
    if (o->CompareTag("Finish")) {
        if (anim) anim->SetBool("isWin", true);
        Face(180.0f);
        OnReachedFinish.Invoke();
    } else if (o->CompareTag("Hand")) {
        if (objTutMove) objTutMove->SetActive(false);
    } else if (o->CompareTag("Trap")) {
        OnHitByVehicle.Invoke();
        // Flattens the chicken to a tenth of its height.
        transform()->setLocalScale({1, 0.1f, 1});
    }
}

void ChickenController::OnControllerColliderHit(const engine::ControllerColliderHit& hit) {
    // The controller can report the same contact on many moves; hit_ lets just the first one
    // through.
    if (hit_ || !hit.gameObject || !hit.gameObject->CompareTag("Trap")) return;
    hit_ = true;
    if (controller) controller->setEnabled(false);
    if (ragdollController) ragdollController->ActivateRagdoll();
    OnHitByVehicle.Invoke();
    // Pushes away from the vehicle: a chicken to its left is thrown further left.
    float x = transform()->position().x < hit.transform->position().x ? -10.0f : 10.0f;
    if (ragdollController) ragdollController->AddForceToRagdoll({x, 10.0f, -20.0f});
}

}  // namespace TobiRK::Minigame::ChickenRoad
