/*
 * Links a switch to the door it drives. A collision reaches the switch through the event handler,
 * and the switch then slides itself and tells the door to move. The door's finished tween raises
 * an event that the switch listens to, and that event flips the lock state and lets the next hit
 * through.
 */
#include "minigames/soccer/campaign/objects/CampaignSwitch.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/soccer/campaign/objects/EventHandlers.h"

namespace Pelican::VintorSoccer {

void CampaignDoor::MoveTo(engine::Vector3 to) {
    // The tween may finish after the door has gone, so the callback tests its reference before
    // raising the event.
    engine::Ref<CampaignDoor> self(this);
    engine::Tweens::DOLocalMove(transform(), to, tweenDuration)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            if (self) self->OnTweenDone.Invoke();
        });
}

void CampaignDoor::Disappear() {
    gameObject()->SetActive(false);
}

void CampaignDoor::Unlock() {
    MoveTo(unlockPos);
}

void CampaignDoor::Lock() {
    MoveTo(lockPos);
}

void CampaignButton::Start() {
    engine::Ref<CampaignButton> self(this);
    if (EventCollideHandler* h = eventCollideHandler.get())
        collideToken_ = h->OnEnterCollision.Add([self](const engine::Collision2D&) {
            if (self) self->Hit();
        });
    if (CampaignDoor* d = door.get())
        doorToken_ = d->OnTweenDone.Add([self] {
            if (self) self->OnTweenDone();
        });
}

void CampaignButton::OnDestroy() {
    if (EventCollideHandler* h = eventCollideHandler.get()) h->OnEnterCollision.Remove(collideToken_);
    if (CampaignDoor* d = door.get()) d->OnTweenDone.Remove(doorToken_);
}

void CampaignButton::Hit() {
    // Hits during a move are dropped. By default the switch slides for 0.25 seconds but the door
    // for 1, so the door sets the wait.
    if (isTransiting) return;
    isTransiting = true;
    if (isLock)
        Unlock();
    else
        Lock();
}

void CampaignButton::Unlock() {
    engine::Tweens::DOLocalMove(transform(), offPos, switchTweenDuration).SetEase(engine::Ease::Linear);
    if (CampaignDoor* d = door.get()) d->Unlock();
}

void CampaignButton::Lock() {
    engine::Tweens::DOLocalMove(transform(), onPos, switchTweenDuration).SetEase(engine::Ease::Linear);
    if (CampaignDoor* d = door.get()) d->Lock();
}

void CampaignButton::OnTweenDone() {
    isTransiting = false;
    // The state flips at the end of the move; until then isLock still describes where the door
    // came from.
    isLock = !isLock;
}

}  // namespace Pelican::VintorSoccer
