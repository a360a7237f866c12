/*
 * Gives guests their slots, poses, moods and movement. SetConnectedSlot updates both the guest's
 * slot pointer and the slot's owner and picks a pose to suit, while GoToSlot only reads that
 * pointer to place the guest. A player guest reacts to its draggable's select and deselect events,
 * and a release either hands it to a container or returns it to its slot. A moving NPC advances
 * its jump in Update and takes the new toilet's slot only once the jump has settled.
 */
#include "minigames/satisfying/toilet_picking/Guest.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "minigames/satisfying/toilet_picking/CollideHandler.h"
#include "minigames/satisfying/toilet_picking/DraggableObject.h"
#include "minigames/satisfying/toilet_picking/GuestAnimation.h"
#include "minigames/satisfying/toilet_picking/IContainer.h"
#include "minigames/satisfying/toilet_picking/InteractManager.h"
#include "minigames/satisfying/toilet_picking/SoundBank.h"
#include "minigames/satisfying/toilet_picking/Toilet.h"
#include "minigames/satisfying/toilet_picking/ToiletLevelManager.h"

namespace Quillo::Minigame::ToiletPicking {

void Guest::Start() {
    Anim()->RandomizeWaiting();
}

// Looks the component up, or adds it, on first use and keeps it, so callers need not wait for
// Start.
GuestAnimation* Guest::Anim() {
    if (!animation_) {
        animation_ = GetComponent<GuestAnimation>();
        if (!animation_) animation_ = gameObject()->AddComponent<GuestAnimation>();
    }
    return animation_.get();
}

void Guest::Update() {
    if (!fading_) return;
    fadeClock_ += engine().time().deltaTime;
    // A zero or negative duration gives k = 1, which avoids the division and ends the fade on this
    // frame. Fading 0 to 1 over 2 s, 0.5 s in gives k = 0.25 and alpha 0.25.
    float k = fadeDuration_ > 0.0f ? std::min(fadeClock_ / fadeDuration_, 1.0f) : 1.0f;
    SetBodyAlpha(fadeFrom_ + (fadeTo_ - fadeFrom_) * k);
    if (k >= 1.0f) fading_ = false;
}

void Guest::SetBodyAlpha(float alpha) {
    fadeAlpha_ = std::min(alpha, 1.0f);
    if (body) body->color = engine::Color{1, 1, 1, fadeAlpha_};
}

void Guest::TweenAlpha(float initialAlpha, float targetAlpha, float duration) {
    fadeFrom_ = initialAlpha;
    fadeTo_ = targetAlpha;
    fadeDuration_ = duration;
    fadeClock_ = 0.0f;
    fading_ = true;
    // Applied at once, so the old alpha is not left showing until the next Update.
    SetBodyAlpha(initialAlpha);
}

void Guest::RandomizeEmote(bool isFun) {
    emote = isFun ? 0 : 1;
    const std::vector<engine::SpriteRef>& pool = isFun ? arrSpriteHappy : arrSpriteAngry;
    engine::SpriteRenderer* renderer = arrEmotions[isFun ? 0 : 1].get();
    // The mood is already recorded by now; without a renderer or sprites only the picture stays as
    // it was.
    if (!renderer || pool.empty()) return;
    renderer->sprite = pool[static_cast<size_t>(engine().random().Range(0, static_cast<int>(pool.size())))];
}

void Guest::ToggleThinking(bool isOn) {
    if (thinkingObject) thinkingObject->SetActive(isOn);
}

void Guest::ToggleAprrove(bool isApprove, bool) {
    RandomizeEmote(isApprove);
}

void Guest::TriggerAngry(TypeDir) {}

bool Guest::IsThinking() const {
    return thinkingObject && thinkingObject->activeSelf();
}

void Guest::ShowMark(bool isApprove) {
    if (approveObjects[0]) approveObjects[0]->SetActive(isApprove);
    if (approveObjects[1]) approveObjects[1]->SetActive(!isApprove);
}

void Guest::SetConnectedSlot(Slot* slot) {
    // Frees the old slot only while this guest still owns it, so a guest that has since taken it
    // is not thrown out.
    if (connectedSlot_ && connectedSlot_->slotOwner == this) connectedSlot_->SetSlotOwner(nullptr);
    connectedSlot_ = slot;
    if (!slot) {
        Anim()->ToggleWaiting();
        return;
    }
    slot->SetSlotOwner(this);
    // A slot without a toilet means waiting. On a toilet, the player's guest lands while an NPC
    // goes straight to peeing.
    if (!slot->ToiletOf())
        Anim()->ToggleWaiting();
    else if (IsPlayer())
        Anim()->ToggleLanding();
    else
        Anim()->TogglePeeing();
}

void Guest::GoToSlot() {
    if (!connectedSlot_) return;
    engine::Vector3 p =
        connectedSlot_->ToiletOf() ? connectedSlot_->ToiletOf()->GetGuestPos() : connectedSlot_->slotPos;
    transform()->setPosition(p);
}

void GuestPlayer::ToggleAprrove(bool isApprove, bool isSound) {
    RandomizeEmote(isApprove);
    ToggleThinking(true);
    // Disapproval blends the peeing pose fully to its sweating end (1), approval to the other (0).
    Anim()->TogglePeeSweat(isApprove ? 0.0f : 1.0f);
    ShowMark(isApprove);
    if (isSound && sounds) {
        if (isApprove)
            sounds->PlayRelief();
        else
            sounds->PlayWrong();
    }
}

void GuestPlayer::Start() {
    if (typeGuest == TypeGuest::Player && draggableObject) {
        draggableObject->OnSelect.Add([this] { OnGuestSelect(); });
        draggableObject->OnDeselect.Add([this] { OnGuestRelease(); });
    }
    Anim()->RandomizeWaiting();
}

void GuestPlayer::OnGuestSelect() {
    Anim()->ToggleWaiting();
    ToggleThinking(false);
}

void GuestPlayer::OnGuestRelease() {
    ToiletLevelManager* m = ToiletLevelManager::Instance;
    CollideHandler* handler = m && m->interactManager ? m->interactManager->GetCollideHandler() : nullptr;
    IContainer* container = nullptr;
    if (handler && handler->ScanContainer(container)) {
        container->EnterContainer(this);
        if (OnEnterNewContainer) OnEnterNewContainer(this);
        return;
    }
    // No container was found. Picking the guest up left its slot connected, so the bubble and pose
    // that OnGuestSelect changed are set again to suit that slot before the guest goes back.
    if (Slot* slot = ConnectedSlot()) {
        bool onToilet = slot->ToiletOf() != nullptr;
        ToggleThinking(onToilet);
        if (onToilet)
            Anim()->ToggleLanding();
        else
            Anim()->ToggleWaiting();
    }
    GoToSlot();
}

void GuestNpc::Start() {
    Guest::Start();
    engine::Ref<GuestNpc> self = this;
    OnAngry = [self](TypeDir dir) {
        if (self) self->TriggerAngry(dir);
    };
}

void GuestNpc::ToggleAprrove(bool isApprove, bool) {
    RandomizeEmote(isApprove);
    ShowMark(isApprove);
}

void GuestNpc::TriggerAngry(TypeDir dir) {
    Anim()->ToggleAngry(dir == TypeDir::Left ? 0.0f : 1.0f);
}

void GuestMovingNpc::Move() {
    // Calling this twice makes a round trip: from its own toilet it heads for the connected one,
    // from anywhere else it heads home.
    if (currentToilet == originToilet)
        MoveTo(connectToilet.toilet);
    else
        MoveTo(originToilet);
}

void GuestMovingNpc::MoveTo(Toilet* target) {
    if (!target || target == currentToilet || target->IsOccupied()) {
        // Nowhere to go: it stays and reports at once.
        if (ToiletLevelManager* m = ToiletLevelManager::Instance) m->SetCachedLatestGuest(nullptr);
        // A refused move still reports, so whoever waits for OnMoveDone is not left waiting.
        if (OnMoveDone) OnMoveDone();
        return;
    }
    isMoving = true;
    if (OnToggleInteractable) OnToggleInteractable(false);
    Anim()->ToggleJump();
    if (sounds) sounds->Play(sounds->npcJump);
    target_ = target;
    from_ = transform()->position();
    clock_ = 0.0f;
}

void GuestMovingNpc::Update() {
    Guest::Update();
    if (!isMoving || !target_) return;
    clock_ += engine().time().deltaTime;
    // t reaches 1 at 0.45 s and stays there, so the guest rests on the target until 0.6 s before
    // the move completes. At 0.225 s it is halfway.
    float t = std::min(clock_ / kJumpSeconds, 1.0f);
    engine::Vector3 to = target_->GetGuestPos();
    transform()->setPosition(from_ + (to - from_) * t);
    if (clock_ < kJumpSeconds + kSettleSeconds) return;
    Toilet* target = target_;
    target_ = nullptr;
    isMoving = false;
    // The old slot stays held during the jump. It is released here through currentToilet because
    // SetOriginToilet sets that without connecting a slot, and SetConnectedSlot frees only a
    // connected one.
    if (currentToilet && currentToilet->guestSlot.slotOwner == this)
        currentToilet->guestSlot.SetSlotOwner(nullptr);
    currentToilet = target;
    SetConnectedSlot(&target->guestSlot);
    if (OnMoveDone) OnMoveDone();
    Anim()->TogglePeeing();
}

}  // namespace Quillo::Minigame::ToiletPicking
