#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Animator;
class CharacterController;
class Collider3D;
class SceneObject;
struct ControllerColliderHit;
}  // namespace engine

class RagdollController;

namespace TobiRK::Minigame::ChickenRoad {

// The chicken: walks left while the pointer is held on the left half of the screen, right on the right
// half; a vehicle hit or the finish raises its events.
class ChickenController : public engine::Component {
public:
    float moveSpeed = 2.0f;
    engine::Ref<RagdollController> ragdollController;
    engine::Event<> OnHitByVehicle;
    engine::Event<> OnReachedFinish;
    engine::Ref<engine::CharacterController> controller;
    bool canMove = false;
    float moveDirection = 0.0f;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::SceneObject> objTutMove;
    bool isTouchedUI = false;

    void SetCanMove(bool value);
    void DisableAnimator();

    void Awake() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider3D* other) override;
    void OnControllerColliderHit(const engine::ControllerColliderHit& hit) override;

private:
    void Face(float yaw);
    bool hit_ = false;
};

}  // namespace TobiRK::Minigame::ChickenRoad
