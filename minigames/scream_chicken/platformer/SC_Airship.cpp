/*
 * Runs an airship ride as a one-way sequence. The trigger's callback boards the chicken,
 * FixedUpdate then moves the ship right and puts the chicken back on its seat at each physics
 * step, and ReachPort, called from outside, lets it go. isActivated and isFinished are set once
 * and not cleared here, so a ship makes one trip. Init has to supply the level manager first,
 * since Board ignores contacts without it.
 */
#include "minigames/scream_chicken/platformer/SC_Airship.h"

#include "engine/core/Engine.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/scream_chicken/platformer/CameraFollow.h"
#include "minigames/scream_chicken/platformer/ContactRelays.h"
#include "minigames/scream_chicken/platformer/PlatformLevelManager.h"
#include "minigames/scream_chicken/platformer/PlayerController.h"
#include "minigames/scream_chicken/platformer/PlayerMovement.h"

namespace Quillo::Minigame::HoriEndless {

void SC_Airship::Init(PlatformLevelManager* manager) {
    levelManager = manager;
}

void SC_Airship::Start() {
    if (triggerEvent) triggerEvent->EnterTrigger2D = [this](engine::Collider2D* other) { Board(other); };
}

void SC_Airship::OnDestroy() {
    // The callback captures this ship, so it must not stay in a trigger that could outlive it.
    if (triggerEvent) triggerEvent->EnterTrigger2D = nullptr;
}

void SC_Airship::Board(engine::Collider2D* other) {
    if (isActivated || isFinished || !other || !levelManager) return;
    PlayerController* player = levelManager->Player();
    PlayerMovement* movement = player ? player->Movement() : nullptr;
    // A contact by a collider other than the natural one is ignored, and so is a dead chicken.
    if (!movement || other != movement->NaturalCollider() || player->IsDead) return;
    isActivated = true;
    movement->ToggleControllable(false);
    movement->FreezeMovement();
    movement->ResumeMovement();
    engine::Transform* chicken = movement->transform();
    if (lockUpPos) {
        chicken->SetParent(lockUpPos, true);
        chicken->setLocalPosition({0, 0, 0});
        chicken->setLocalRotation(engine::Quaternion::identity());
    }
    if (OnAirshipEnter) OnAirshipEnter();
    if (CameraFollow* camera = levelManager->GetCameraFollow()) {
        camera->ToggleEnable(false);
        // The camera may be destroyed during the half-second pan; the Ref lets the callback notice
        // that.
        engine::Ref<CameraFollow> follow = camera;
        camera->MoveTo(lockUpPos ? lockUpPos->position() : transform()->position(), 0.5f, [follow] {
            if (follow) follow->ToggleEnable(true);
        });
    }
}

// The seat carries the chicken: its body is kept there, at rest, while the ship flies.
void SC_Airship::HoldChickenInSeat() {
    PlayerController* player = levelManager ? levelManager->Player() : nullptr;
    PlayerMovement* movement = player ? player->Movement() : nullptr;
    if (!movement || !lockUpPos) return;
    engine::Vector3 seat = lockUpPos->position();
    if (auto* rb = movement->gameObject()->GetComponent<engine::Rigidbody2D>()) {
        // Body and transform are both written so that physics and drawing agree on the seat;
        // zeroing the velocity stops falling speed from building up.
        rb->setPosition({seat.x, seat.y});
        rb->setVelocity({0, 0});
    }
    movement->transform()->setPosition(seat);
}

void SC_Airship::FixedUpdate() {
    if (!isActivated || isFinished) return;
    engine::Vector3 p = transform()->position();
    // At the default 10 units a second, a port edge 13 units ahead is reached in 1.3 s.
    transform()->setPosition({p.x + speed * engine().time().fixedDeltaTime, p.y, p.z});
    HoldChickenInSeat();
}

void SC_Airship::ReachPort() {
    if (isFinished) return;
    isFinished = true;
    PlayerController* player = levelManager ? levelManager->Player() : nullptr;
    PlayerMovement* movement = player ? player->Movement() : nullptr;
    if (movement) {
        movement->transform()->SetParent(nullptr, true);
        movement->ResumeMovement();
        movement->ToggleControllable(true);
    }
    if (OnAirshipExit) OnAirshipExit();
}

}  // namespace Quillo::Minigame::HoriEndless
