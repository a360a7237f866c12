/*
 * Moves the shield after the pointer and hands it to physics when it is dropped. Update turns a
 * grab into a clamped target position, then eases position and tilt towards their goals and writes
 * both to the transform and the body. Start has to run first, as it sets the target and the screen
 * limits.
 */
#include "minigames/pets_music/save_cat/CombController.h"

#include <algorithm>

#include "core/utilities/UIUlti.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "minigames/pets_music/save_cat/GameManagerSaveCat.h"
#include "minigames/pets_music/save_cat/LevelController.h"

namespace Minigame::SaveTheCat {

void CombController::Awake() {
    rb_ = gameObject()->GetComponent<engine::Rigidbody2D>();
}

void CombController::Start() {
    targetPosition = transform()->position();
    if (rb_) rb_->setBodyType(engine::RigidbodyType2D::Kinematic);
    CalculateScreenBounds();
}

void CombController::CalculateScreenBounds() {
    if (!mainCamera) return;
    engine::Vector3 low = mainCamera->ViewportToWorldPoint({0, 0, 0});
    engine::Vector3 high = mainCamera->ViewportToWorldPoint({1, 1, 0});
    // Without a collider the extents stay zero and the centre alone is limited. With a left edge
    // of -5, an extent of 1 and a padding of -0.5, minX is -4.5, so half a unit may leave the
    // screen.
    engine::Vector3 extent{};
    if (physicsCollider) extent = physicsCollider->bounds().extents;
    minX = low.x + extent.x + paddingLeft;
    maxX = high.x - extent.x - paddingRight;
    minY = low.y + extent.y + paddingBottom;
    maxY = high.y - extent.y - paddingTop;
}

void CombController::DropComb() {
    if (isDropped) return;
    isDropped = true;
    isDragging = false;
    if (!rb_) return;
    // The body must be dynamic first, because a kinematic one ignores forces.
    rb_->setBodyType(engine::RigidbodyType2D::Dynamic);
    rb_->AddForce({0, -5.0f}, engine::ForceMode2D::Impulse);
    rb_->AddTorque(10.0f, engine::ForceMode2D::Impulse);
}

void CombController::Update() {
    GameManagerSaveCat* game = GameManagerSaveCat::Instance;
    // Returning here also stops the pose writes below, which would fight the physics of a dropped
    // shield.
    if (isDropped || (game && game->IsGameOver())) {
        isDragging = false;
        return;
    }
    engine::Input* input = engine::Input::Current();
    if (input && mainCamera) {
        engine::Vector3 pointer = mainCamera->ScreenToWorldPoint(input->mousePosition());
        engine::Vector3 at = transform()->position();
        if (input->GetMouseButtonDown(0) && !Pelican::Utilities::UIUlti::IsPointerOverUIObject() &&
            touchCollider && touchCollider->OverlapPoint({pointer.x, pointer.y})) {
            isDragging = true;
            if (!hasStartedLevel) {
                hasStartedLevel = true;
                if (game && game->currentLevelInstance) game->currentLevelInstance->StartGame();
            }
            // x and y hold the distance from the pointer, so the shield does not jump when
            // grabbed; z holds its own depth.
            dragOffset = {at.x - pointer.x, at.y - pointer.y, at.z};
            targetPosition = at;
        }
        // The second test ends a drag whose release frame was missed.
        if (input->GetMouseButtonUp(0) || !input->GetMouseButton(0)) isDragging = false;
        if (isDragging) {
            targetPosition = {std::clamp(pointer.x + dragOffset.x, minX, maxX),
                              std::clamp(pointer.y + dragOffset.y, minY, maxY), dragOffset.z};
        }
    }
    float dt = engine().time().deltaTime;
    engine::Vector3 at = transform()->position();
    // At speed 20 a 0.02 s frame covers 40 percent of the gap; the clamp prevents overshoot on
    // long frames.
    float k = engine::Mathf::Clamp01(moveSpeed * dt);
    engine::Vector3 next{at.x + (targetPosition.x - at.x) * k, at.y + (targetPosition.y - at.y) * k,
                         at.z + (targetPosition.z - at.z) * k};
    float dx = catTransform ? targetPosition.x - catTransform->transform()->position().x : 0.0f;
    // More than the threshold left of the cat tilts to 45, right to -45, and between them it
    // levels out.
    float wanted = dx < -centerThreshold ? 45.0f : (dx > centerThreshold ? -45.0f : 0.0f);
    angle_ = engine::Mathf::LerpAngle(angle_, wanted, engine::Mathf::Clamp01(rotationSpeed * dt));
    transform()->setPosition(next);
    transform()->setEulerAngles({0, 0, angle_});
    if (rb_) {
        rb_->setPosition({next.x, next.y});
        rb_->setRotation(angle_);
    }
}

}  // namespace Minigame::SaveTheCat
