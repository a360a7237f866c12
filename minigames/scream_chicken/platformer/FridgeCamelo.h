#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "minigames/scream_chicken/platformer/MapPlatforms.h"

namespace engine {
class Collider2D;
class SceneObject;
class Transform;
}  // namespace engine

namespace Quillo::Minigame::HoriEndless {

class CollideEvent;

// A camel pacing between two points; a chicken landing on its back makes it rush off to the right with
// its rider, falling where the ground ends.
class FridgeCamelo : public SC_Platform {
public:
    enum class CameloState { Idle = 0, Patrol = 1, Rushing_Right = 2, Falling = 3 };

    engine::Transform* cameloEntity = nullptr;
    engine::Transform* visual = nullptr;
    engine::Ref<engine::Collider2D> collider2D;
    float speed = 5.0f;
    float rushSpeed = 5.0f;
    float ySurface = 0.5f;
    engine::Transform* patrolStartPos = nullptr;
    engine::Transform* patrolEndPos = nullptr;
    engine::Ref<CollideEvent> collideEvent;
    engine::Ref<engine::SceneObject> frontTrigger;
    CameloState currentState = CameloState::Idle;
    bool isFacingRight = false;
    float idleTimer = 0.0f;
    float idleDuration = 1.0f;
    engine::Transform* destination = nullptr;
    bool isMoving = true;
    bool animMoving = false;  // the animator's "isMoving"

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void EnterState(CameloState state);
    void MoveBy(engine::Vector3 step);
    // Turns the look when the camel moved against the way it faces.
    void TurnFor(float dx);
    engine::Transform* Entity() const;
};

}  // namespace Quillo::Minigame::HoriEndless
