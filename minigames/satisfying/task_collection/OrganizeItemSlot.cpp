/*
 * Runs a sorting puzzle in which items dropped on slots are accepted or refused, glide into place
 * and complete or revert the slot. A slot announces what happened through its events, and
 * selecting the held item again makes the slot judge itself once more, now empty. Watching slots,
 * slot groups and covers hook into those events in Awake or Start, so these have to run before the
 * first drop. The other receivers complete on one fixed sender, at once or after an animation, and
 * small helpers handle fading, sprites and effects.
 */
#include "minigames/satisfying/task_collection/OrganizeItemSlot.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"

namespace Quillo::Moravind {

using ::Minigame::Moravinth::SoundManager;

// ---- OrganizeItem ----

void OrganizeItem::Select() {
    VEffectInteractSender::Select();
    isSlotted = false;
}

// Also stops a glide into a slot that is still running, so that it can't keep pulling at an item
// that is being moved by something else.
void OrganizeItem::CancelVisualEffect() {
    VEffectInteractSender::CancelVisualEffect();
    for (auto& t : slottingAnimation_) t.Kill();
}

void OrganizeItem::MoveToSlot(engine::Transform* slot) {
    Deselect();
    // Old tweens have to be killed before the handles below are overwritten, or they could no
    // longer be stopped.
    CancelVisualEffect();
    if (useSprite) SwitchSprite(selectSprite);
    canMove = false;
    isSlotted = true;
    // Without a slot the item still counts as slotted, but nothing moves and OnSlot is not raised.
    if (!slot) return;
    // With keepLayer the item stays under its own parent and heads for the slot's world position;
    // otherwise it becomes a child of the slot and its local position runs to zero. Only the
    // second path honours isScaleToZero.
    if (keepLayer) {
        slottingAnimation_[0] = engine::Tweens::DOMove(transform(), slot->position(), slotAnimDuration);
        slottingAnimation_[1] =
            engine::Tweens::DOLocalRotate(transform(), slot->eulerAngles(), slotAnimDuration);
        slottingAnimation_[2] = engine::Tweens::DOScale(transform(), slot->localScale(), slotAnimDuration);
    } else {
        transform()->SetParent(slot, true);
        slottingAnimation_[0] =
            engine::Tweens::DOLocalMove(transform(), engine::Vector3::zero(), slotAnimDuration);
        slottingAnimation_[1] =
            engine::Tweens::DOLocalRotate(transform(), engine::Vector3::zero(), slotAnimDuration);
        slottingAnimation_[2] =
            engine::Tweens::DOScale(transform(), isScaleToZero ? 0.0f : 1.0f, slotAnimDuration);
    }
    // Raised as soon as the tweens are started, not when the item arrives.
    OnSlot.Invoke();
}

// ---- OrganizeItemSlot ----

void OrganizeItemSlot::setCurrentItem(OrganizeItem* item) {
    // Setting the same item again raises no event, so watching slots react to real changes only.
    if (currentItem_.get() == item) return;
    currentItem_ = item;
    OnItemChange.Invoke(item);
}

// Compares by identity, and null is never valid.
bool OrganizeItemSlot::IsValid(const OrganizeItem* item) const {
    return item && std::any_of(validItems.begin(), validItems.end(),
                               [item](const engine::Ref<OrganizeItem>& v) { return v.get() == item; });
}

void OrganizeItemSlot::Awake() {
    InteractReceiver::Awake();
    if (!isWatcher) {
        if (targetItem && !IsValid(targetItem.get())) validItems.push_back(targetItem);
        return;
    }
    // A watcher's target changes with the watched slot, so every possible target must be accepted
    // from the start.
    for (auto& [key, value] : watcherDict)
        if (value && !IsValid(value.get())) validItems.push_back(value);
    if (watchTarget) {
        engine::Ref<OrganizeItemSlot> self = this;
        watchTarget->OnItemChange.Add([self](OrganizeItem* item) {
            if (self) self->CheckWatchTarget(item);
        });
    }
}

void OrganizeItemSlot::Activate() {
    for (auto& item : validItems)
        if (item) item->Unlock();
    InteractReceiver::Activate();
}

// Order matters here: OnReceiveItem comes first, then watching slots hear of the new item through
// OnItemChange, and only after the move does this slot judge its own completion.
void OrganizeItemSlot::Receive(InteractSender* sender) {
    auto* item = dynamic_cast<OrganizeItem*>(sender);
    // An item that already sits in a slot is dropped silently. This ends a group pass: once one
    // slot has taken the item, the slots after it ignore it.
    if (item && item->isSlotted) return;
    // A sender that isn't an OrganizeItem becomes null in the cast and is reported here as a null
    // wrong item.
    if (currentItem_ || !IsValid(item)) {
        OnWrongItem.Invoke(item);
        return;
    }
    OnReceiveItem.Invoke(item);
    setCurrentItem(item);
    engine::Ref<OrganizeItemSlot> self = this;
    selectToken_ = item->OnSelect.Add([self] {
        if (self) self->OnLostItem();
    });
    item->MoveToSlot(transform());
    CheckCurrentItem();
}

void OrganizeItemSlot::CheckCurrentItem() {
    OrganizeItem* item = currentItem_.get();
    // An empty slot without a target compares null with null and completes; an empty slot with a
    // target reverts.
    if (item == targetItem.get() || (IsValid(item) && allowTargetValidItem))
        Complete();
    else
        Revert();
}

void OrganizeItemSlot::OnLostItem() {
    // The handler has to be removed while currentItem_ still points at the item, as the next line
    // clears it.
    if (currentItem_) currentItem_->OnSelect.Remove(selectToken_);
    setCurrentItem(nullptr);
    CheckCurrentItem();
}

// An empty watched slot, or an item missing from the dictionary, leaves this slot with no target.
void OrganizeItemSlot::CheckWatchTarget(OrganizeItem* item) {
    auto it = item ? watcherDict.find(item) : watcherDict.end();
    targetItem = it != watcherDict.end() ? it->second : engine::Ref<OrganizeItem>();
    CheckCurrentItem();
}

void OrganizeItemSlot::DoComplete() {
    if (!lockOnComplete) return;
    if (currentItem_) currentItem_->Lock();
    Deactivate();
}

void OrganizeItemSlot::AddValidItem(const std::vector<engine::Ref<OrganizeItem>>& items, bool allow) {
    // Overwrites the slot's own setting, even when the list adds nothing.
    allowTargetValidItem = allow;
    for (auto& item : items)
        if (item && !IsValid(item.get())) validItems.push_back(item);
}

// ---- OrganizeSlotGroup ----

void OrganizeSlotGroup::Start() {
    // With targets a, b and c, each slot then accepts all three, but completes only on its own
    // target unless allowTargetValidItem is set.
    if (shareValidItem) {
        std::vector<engine::Ref<OrganizeItem>> shared;
        for (auto& slot : slots)
            if (slot && slot->targetItem) shared.push_back(slot->targetItem);
        for (auto& slot : slots)
            if (slot) slot->AddValidItem(shared, allowTargetValidItem);
    }
    engine::Ref<OrganizeSlotGroup> self = this;
    for (auto& slot : slots)
        if (slot)
            slot->OnWrongItem.Add([self](OrganizeItem* item) {
                if (self) self->CheckLinkedSlot(item);
            });
}

// Offers a refused item to every slot in turn. Slots that refuse it raise OnWrongItem again and
// re-enter this method, so the time stamp lets only the first call through. For example, A refuses
// and starts the pass, A refuses again and the nested call returns, B takes the item, and C skips
// it as slotted.
void OrganizeSlotGroup::CheckLinkedSlot(OrganizeItem* item) {
    double now = engine().time().time;
    if (activeTime == now) return;
    activeTime = now;
    for (auto& slot : slots)
        if (slot) slot->Receive(item);
}

// ---- CoverToggler ----

void CoverToggler::Start() {
    DeactivateOnStartIfIdle();
    dontClose = false;
    isCompleted = false;
    engine::Ref<CoverToggler> self = this;
    for (auto& slot : arrSlots)
        if (slot)
            slot->OnReceiveItem.Add([self](OrganizeItem*) {
                if (self) self->dontClose = true;
            });
    // Virtual, so a drawer also gets its closed look here.
    ToggleStatus(false);
}

void CoverToggler::ToggleStatus(bool on) {
    for (auto& c : arrSlotColliders)
        if (c) c->setEnabled(on);
    isOn = on;
}

void CoverToggler::Receive(InteractSender* sender) {
    // Only a call without a sender works the cover; dropped items are ignored, as is everything
    // after completion.
    if (sender || isCompleted) return;
    // The first tap after a slot received an item only checks completion. With one of two slots
    // done, that tap does nothing and the next one closes the cover; with both done, the same tap
    // goes on to toggle it a last time.
    if (dontClose) {
        dontClose = false;
        isCompleted = CheckComplete();
        if (!isCompleted) return;
    }
    ToggleStatus(!isOn);
}

bool CoverToggler::CheckComplete() {
    return std::all_of(arrSlots.begin(), arrSlots.end(),
                       [](const engine::Ref<OrganizeItemSlot>& s) { return !s || s->completed(); });
}

void DrawerCoverToggler::ToggleStatus(bool on) {
    CoverToggler::ToggleStatus(on);
    // The open sprite comes first and the closed one second; with fewer than two the look stays as
    // it is.
    if (visual && arrSprites.size() >= 2) visual->sprite = arrSprites[on ? 0 : 1];
    if (!on) return;
    if (isCompleteWhileOpen) Complete();
    if (playSound)
        if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx(openSound);
}

// ---- TargetedReceiver ----

void TargetedReceiver::Receive(InteractSender* sender) {
    // The null test matters when no target is set, since a null sender would otherwise match it.
    if (!sender || sender != target.get()) return;
    if (!completed()) {
        if (playSound)
            if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx(nuocChamSound);
        Complete();
        return;
    }
    if (toggleable) Revert();
}

// ---- AnimatedReceiver ----

void AnimatedReceiver::Receive(InteractSender* sender) {
    if (!sender || sender != targetSender.get()) return;
    sender->Lock();
    sender->transform()->SetParent(transform(), true);
    sender->Deselect();
    sender->StopMove();
    if (!waitForSlotting) {
        sender->transform()->setLocalPosition(engine::Vector3::zero());
        sender->transform()->setLocalRotation(engine::Quaternion::identity());
        sender->transform()->setLocalScale(engine::Vector3::one());
        StartAnimation();
        return;
    }
    if (auto* effect = dynamic_cast<VEffectInteractSender*>(sender)) effect->CancelVisualEffect();
    engine::Tweens::DOLocalMove(sender->transform(), engine::Vector3::zero(), slottingDuration);
    engine::Tweens::DOLocalRotate(sender->transform(), engine::Vector3::zero(), slottingDuration);
    engine::Ref<AnimatedReceiver> self = this;
    // All three tweens share one duration, so the end of the scale tween stands for the end of the
    // whole move.
    engine::Tweens::DOScale(sender->transform(), 1.0f, slottingDuration).OnComplete([self] {
        if (self) self->StartAnimation();
    });
}

void AnimatedReceiver::StartAnimation() {
    engine::Animation* anim = targetAnim ? targetAnim.get() : gameObject()->GetComponent<engine::Animation>();
    if (anim) {
        anim->Rewind();
        anim->Play();
    }
    StartCoroutine(WaitForAnimation());
}

engine::Routine AnimatedReceiver::WaitForAnimation() {
    engine::Animation* anim = targetAnim ? targetAnim.get() : gameObject()->GetComponent<engine::Animation>();
    engine::Ref<engine::Animation> watched(anim);
    // Waits at least one frame before asking whether the animation plays. Without an animation, or
    // if it is destroyed meanwhile, the receiver completes after that wait.
    do {
        co_await engine::NextFrame();
    } while (watched && watched->isPlaying());
    if (targetSender) {
        targetSender->Deselect();
        // lockOnComplete only keeps the lock; a sender with visual effects is told to return
        // either way.
        if (!lockOnComplete) targetSender->Unlock();
        if (auto* effect = dynamic_cast<VEffectInteractSender*>(targetSender.get())) effect->Return();
    }
    Complete();
}

// ---- SpriteRendererAlphaGroup ----

void SpriteRendererAlphaGroup::GetRenderers() {
    spriteRenderers.clear();
    for (auto* r : gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true))
        spriteRenderers.push_back(engine::Ref<engine::SpriteRenderer>(r));
}

void SpriteRendererAlphaGroup::SetAlpha(float a) {
    alpha = a;
    for (auto& r : spriteRenderers)
        if (r) r->color.a = a;
    // Reaching exactly 0 switches the object off, also at the end of a fade. A later non-zero
    // alpha doesn't switch it on again; TweenToAlpha does.
    if (a == 0.0f) gameObject()->SetActive(false);
}

void SpriteRendererAlphaGroup::TweenToAlpha(float a) {
    // Two running fades would both write alpha, so the old one ends first and the new one starts
    // from the current value.
    alphaTween_.Kill();
    gameObject()->SetActive(true);
    SpriteRendererAlphaGroup* self = this;
    alphaTween_ = engine::Tween::To(
        this, [self] { return self->alpha; }, [self](float v) { self->SetAlpha(v); }, a, 0.6f);
}

// ---- ReplaceSpriteByName ----

void ReplaceSpriteByName::GetRenderer() {
    renderers.clear();
    for (auto* r : gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true))
        renderers.push_back(engine::Ref<engine::SpriteRenderer>(r));
}

// Matched renderers move to the replaced list and unmatched ones stay, so a second call tries only
// the leftovers. If sprites share a name, the first one wins.
void ReplaceSpriteByName::Replace() {
    std::vector<engine::Ref<engine::SpriteRenderer>> left;
    for (auto& r : renderers) {
        if (!r) continue;
        auto match = std::find_if(sprites.begin(), sprites.end(), [&r](const engine::SpriteRef& s) {
            return s && s->name == r->gameObject()->name();
        });
        if (match == sprites.end()) {
            left.push_back(r);
            continue;
        }
        r->sprite = *match;
        replaced.push_back(r);
    }
    renderers = left;
}

void EffectToggler::ToggleEffects(bool isOn) {
    for (auto& e : arrEffects)
        if (e) e->SetActive(isOn);
}

}  // namespace Quillo::Moravind
