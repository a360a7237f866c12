/*
 * Drives the camel as a small state machine: it idles, walks to the farther patrol point, idles
 * again, and rushes right once the chicken rides it. Contact callbacks start the rush, EnterState
 * does the one-time work of a change, and Update does the work of each frame. All movement applies
 * to Entity(), while only the visual is turned. The rush has no way back to patrolling in this
 * class.
 */
#include "minigames/scream_chicken/platformer/FridgeCamelo.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/scream_chicken/platformer/ContactRelays.h"

namespace Quillo::Minigame::HoriEndless {

engine::Transform* FridgeCamelo::Entity() const {
    // Without a separate body the camel moves its own object. The cast is needed because this
    // const method hands out a transform that callers modify.
    return cameloEntity ? cameloEntity : const_cast<engine::Transform*>(transform());
}

void FridgeCamelo::Start() {
    currentState = CameloState::Idle;
    isMoving = false;
    if (!collideEvent) return;
    collideEvent->OnEnterCollide = [this](const engine::Collision2D& c) {
        RideOnCollision(c, playerCollider, Entity(), ySurface, true);
        // The parent is tested after RideOnCollision, so only a contact that leaves the chicken
        // attached to the camel starts the rush. The state test keeps repeated landings from
        // running the entry work again.
        if (playerCollider && playerCollider->transform()->parent() == Entity() &&
            currentState != CameloState::Rushing_Right)
            EnterState(CameloState::Rushing_Right);
    };
    collideEvent->OnExitCollide = [this](const engine::Collision2D& c) {
        RideOnCollision(c, playerCollider, Entity(), ySurface, false);
    };
}

void FridgeCamelo::OnDestroy() {
    // The callbacks capture this object, so they are cleared before it goes away.
    if (collideEvent) collideEvent->OnEnterCollide = collideEvent->OnExitCollide = nullptr;
}

void FridgeCamelo::EnterState(CameloState state) {
    if (currentState == CameloState::Patrol && state != CameloState::Patrol) destination = nullptr;
    currentState = state;
    switch (state) {
        case CameloState::Idle:
            isMoving = false;
            break;
        case CameloState::Patrol: {
            // The farther patrol point; the end point on a tie.
            engine::Vector3 at = Entity()->position();
            // A missing point counts as -1 and loses to one that exists. Standing at the start
            // with the end 8 away compares 0 with 8 and picks the end; with both missing the
            // destination is null and Update returns to Idle.
            float toStart = patrolStartPos ? (patrolStartPos->position() - at).magnitude() : -1.0f;
            float toEnd = patrolEndPos ? (patrolEndPos->position() - at).magnitude() : -1.0f;
            destination = toStart > toEnd ? patrolStartPos : patrolEndPos;
            break;
        }
        case CameloState::Rushing_Right: {
            if (frontTrigger) frontTrigger->SetActive(false);
            // From now on gravity acts on the camel.
            engine::SceneObject* body = Entity()->gameObject();
            // An existing body is reused, and one is added only when the camel has none.
            auto* rb = body->GetComponent<engine::Rigidbody2D>();
            if (!rb) rb = body->AddComponent<engine::Rigidbody2D>();
            rb->setBodyType(engine::RigidbodyType2D::Dynamic);
            // Keeps the physics from tipping the camel over while it carries its rider.
            rb->setFreezeRotation(true);
            break;
        }
        case CameloState::Falling:
            break;
    }
}

void FridgeCamelo::MoveBy(engine::Vector3 step) {
    engine::Transform* e = Entity();
    e->setPosition(e->position() + step);
    TurnFor(step.x);
}

void FridgeCamelo::TurnFor(float dx) {
    // A step with no x movement sets neither flag, so the camel keeps its facing when it stands or
    // moves straight up or down.
    bool movedRight = dx > 0, movedLeft = dx < 0;
    if ((isFacingRight && movedLeft) || (!isFacingRight && movedRight)) {
        isFacingRight = !isFacingRight;
        // The unrotated look faces left, which is why facing right needs the half turn.
        if (visual) visual->setLocalRotation(engine::Quaternion::Euler(0, isFacingRight ? 180.0f : 0.0f, 0));
    }
}

void FridgeCamelo::Update() {
    float dt = engine().time().deltaTime;
    switch (currentState) {
        case CameloState::Idle:
            idleTimer += dt;
            if (idleTimer >= idleDuration) {
                // Reset here so that the next idle lasts its full duration again.
                idleTimer = 0.0f;
                EnterState(CameloState::Patrol);
            }
            break;
        case CameloState::Patrol: {
            if (!destination) {
                EnterState(CameloState::Idle);
                break;
            }
            engine::Vector3 d = destination->position() - Entity()->position();
            float len = d.magnitude();
            // At the point itself the direction becomes zero, which avoids dividing by a zero
            // length.
            engine::Vector3 dir = len > 0.00001f ? d * (1.0f / len) : engine::Vector3{};
            isMoving = true;
            MoveBy(dir * (speed * dt));
            // Arrival is judged along x alone, so a point at another height does not keep the
            // camel walking once it is within 0.1 sideways.
            if (std::fabs(destination->position().x - Entity()->position().x) <= 0.1f) {
                EnterState(CameloState::Idle);
                isMoving = false;
            }
            break;
        }
        case CameloState::Rushing_Right: {
            isMoving = true;
            // The body falls under gravity while the rush carries it along x.
            auto* rb = Entity()->gameObject()->GetComponent<engine::Rigidbody2D>();
            if (rb && rb->bodyType() == engine::RigidbodyType2D::Dynamic) {
                // The current y speed is written back unchanged; a zero here would cancel
                // gravity's pull in each frame and the camel would hardly fall.
                rb->setVelocity({rushSpeed, rb->velocity().y});
                TurnFor(rushSpeed);
            } else {
                // Without a dynamic body the position is moved directly, so the rush continues but
                // nothing makes the camel fall.
                MoveBy({rushSpeed * dt, 0, 0});
            }
            break;
        }
        case CameloState::Falling:
            break;
    }
}

void FridgeCamelo::LateUpdate() {
    // Copied after Update has settled the state, so the animator's flag reflects this frame's
    // movement.
    animMoving = isMoving;
}

}  // namespace Quillo::Minigame::HoriEndless
