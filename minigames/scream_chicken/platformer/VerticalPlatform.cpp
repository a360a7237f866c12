/*
 * Runs a lift that waits until the chicken enters its trigger zone, then shuttles between its
 * starting position and a target until it is destroyed. Start records the home position and hooks
 * the relays, the first matching trigger calls StartLoop, and OnDestroy kills the tween and clears
 * the callbacks, which hold a pointer to this object.
 */
#include "minigames/scream_chicken/platformer/VerticalPlatform.h"

#include "engine/physics2d/Collider2D.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/scream_chicken/platformer/ContactRelays.h"

namespace Quillo::Minigame::HoriEndless {

engine::Transform* VerticalPlatform::Body() const {
    return collideEvent ? collideEvent->transform() : transform();
}

void VerticalPlatform::Start() {
    // Read before any tween moves the body, because StartLoop uses it as the end of each return
    // trip.
    defaultPos = Body()->position();
    if (collideEvent) {
        collideEvent->OnEnterCollide = [this](const engine::Collision2D& c) {
            RideOnCollision(c, playerCollider, Body(), ySurface, true);
        };
        collideEvent->OnExitCollide = [this](const engine::Collision2D& c) {
            RideOnCollision(c, playerCollider, Body(), ySurface, false);
        };
    }
    if (triggerEvent)
        triggerEvent->EnterTrigger2D = [this](engine::Collider2D* other) {
            if (other && other == playerCollider && !isStarted) StartLoop();
        };
}

void VerticalPlatform::OnDestroy() {
    sequence_.Kill();
    if (collideEvent) collideEvent->OnEnterCollide = collideEvent->OnExitCollide = nullptr;
    if (triggerEvent) triggerEvent->EnterTrigger2D = nullptr;
}

void VerticalPlatform::StartLoop() {
    isStarted = true;
    if (triggerEvent) triggerEvent->EnterTrigger2D = nullptr;
    if (!target) return;
    engine::Transform* body = Body();
    sequence_ = engine::Tween::Sequence();
    sequence_
        .Append(engine::Tweens::DOMove(body, target->position(), timeTravel).SetEase(engine::Ease::Linear))
        .AppendInterval(stationaryTime)
        .Append(engine::Tweens::DOMove(body, defaultPos, timeTravel).SetEase(engine::Ease::Linear))
        .AppendInterval(stationaryTime);
    // With the default times one round takes 2.5 + 1.5 + 2.5 + 1.5 = 8 s. Restart gives no jump,
    // since the last move ends at defaultPos.
    sequence_.SetLoops(-1, engine::LoopType::Restart).SetUpdate(engine::UpdateType::Fixed);
}

}  // namespace Quillo::Minigame::HoriEndless
