/*
 * Two kinds of task about throwing things away. In the first, bins accept a dropped sender, tween
 * it off and raise OnDiscard, and DiscardTask counts distinct senders until the listed number is
 * reached. In the second, an item discards itself when released far enough from its origin, and
 * S_DiscardCheckerTask rechecks its whole list after each such report.
 */
#include "minigames/satisfying/task_collection/DiscardTask.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenShortcuts.h"

namespace Quillo::Moravind {

void DiscardTask::Start() {
    DeactivateOnStartIfIdle();
}

void DiscardTask::Activate() {
    MoravellTask::Activate();
    discardedAmount = 0;
    counted_.clear();
    for (auto& sender : targetSenders)
        if (sender) sender->Unlock();
    tokens_.clear();
    engine::Ref<DiscardTask> self = this;
    for (auto& bin : targetReceivers) {
        if (!bin) {
            // A placeholder keeps tokens_ in step with targetReceivers, because Deactivate pairs
            // them by index.
            tokens_.push_back(0);
            continue;
        }
        bin->Activate();
        bin->SetTarget(targetSenders);
        tokens_.push_back(bin->OnDiscard.Add([self](InteractSender* sender) {
            if (self) self->OnDiscard(sender);
        }));
    }
}

void DiscardTask::OnDiscard(InteractSender* sender) {
    // A sender flung twice (picked up from the bin's path and dropped again) counts once.
    if (!counted_.insert(sender).second) return;
    ++discardedAmount;
    if (discardedAmount >= static_cast<int>(targetSenders.size())) Complete();
}

void DiscardTask::Deactivate() {
    for (auto& sender : targetSenders)
        if (sender) sender->Lock();
    for (size_t i = 0; i < targetReceivers.size(); ++i) {
        if (!targetReceivers[i]) continue;
        targetReceivers[i]->Deactivate();
        // The size check covers a Deactivate with no Activate before it, when tokens_ is empty.
        if (i < tokens_.size()) targetReceivers[i]->OnDiscard.Remove(tokens_[i]);
    }
    tokens_.clear();
}

void DiscardRelayReceiver::Receive(InteractSender* sender) {
    if (!sender || std::none_of(targets.begin(), targets.end(),
                                [sender](const engine::Ref<InteractSender>& t) { return t.get() == sender; }))
        return;
    // Deselect makes the InteractManager let go, but in an effect sender it can also queue the
    // return home. The cancel has to follow it: clearing the returning flag makes that return give
    // up instead of fighting the tween below.
    sender->Deselect();
    if (auto* effect = dynamic_cast<VEffectInteractSender*>(sender)) effect->CancelVisualEffect();
    sender->StopMove();
    engine::Ref<DiscardRelayReceiver> self = this;
    engine::Ref<InteractSender> item = sender;
    // With the default force an item at y = 1 ends at y = -2.
    engine::Tweens::DOMove(sender->transform(), sender->transform()->position() + discardForce, 0.3f)
        .OnComplete([self, item] {
            if (self && item) self->OnDiscard.Invoke(item.get());
        });
}

void S_DiscardCheckerTask::Start() {
    DeactivateOnStartIfIdle();
    engine::Ref<S_DiscardCheckerTask> self = this;
    for (auto& item : arrItems)
        if (item)
            item->OnDiscard = [self] {
                if (self) self->OnCheckComplete();
            };
}

void S_DiscardCheckerTask::OnCheckComplete() {
    if (CheckAllComplete()) Complete();
}

bool S_DiscardCheckerTask::CheckAllComplete() const {
    // Empty slots count as done, so they cannot hold the task up.
    return std::all_of(arrItems.begin(), arrItems.end(),
                       [](const engine::Ref<S_DiscardItem>& i) { return !i || i->isDiscarded; });
}

void S_DiscardItem::Deselect() {
    engine::Vector3 at = transform()->position();
    engine::Vector3 d = at - originPosition;
    // Only x and y count. With the default limit of 1, a drag of (0.6, 0.7) measures about 0.92
    // and goes back, while (0.8, 0.8) measures about 1.13 and is discarded.
    if (engine::Vector2(d.x, d.y).magnitude() < minDistanceToDiscard) {
        VEffectInteractSender::Deselect();
        return;
    }
    // The base Deselect could send the item home, so the needed parts are repeated here;
    // OnDeselect must still fire for the InteractManager to release it.
    inDrag = false;
    OnDeselect.Invoke();
    CancelVisualEffect();
    Discard();
}

void S_DiscardItem::Discard() {
    Lock();
    canMove = false;
    // Set before the callback, because the checker task reads this flag from inside it.
    isDiscarded = true;
    if (OnDiscard) OnDiscard();
    if (!isPutAway) return;
    // Leaves by the nearer side: from x = -0.5 it goes to -discardXpos, and x = 0 counts as right.
    float x = transform()->position().x >= 0.0f ? discardXpos : -discardXpos;
    engine::Ref<S_DiscardItem> self = this;
    engine::Tweens::DOMoveX(transform(), x, 0.5f).SetEase(engine::Ease::InQuad).OnComplete([self] {
        if (self) self->gameObject()->SetActive(false);
    });
}

}  // namespace Quillo::Moravind
