#pragma once

#include <functional>
#include <set>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "minigames/satisfying/task_collection/InteractSender.h"

namespace Quillo::Moravind {

class DiscardRelayReceiver;

// Completes when its bins have flung away as many of its senders as it lists.
class DiscardTask : public MoravellTask {
public:
    std::vector<engine::Ref<InteractSender>> targetSenders;
    std::vector<engine::Ref<DiscardRelayReceiver>> targetReceivers;
    int discardedAmount = 0;

    void Start() override;
    void Activate() override;
    void Deactivate() override;
    void OnDiscard(InteractSender* sender);

protected:
    void DoComplete() override { Deactivate(); }

private:
    std::vector<engine::Event<InteractSender*>::Token> tokens_;
    std::set<InteractSender*> counted_;
};

// A bin: flings the senders it accepts away by its force and reports each one when the move ends.
class DiscardRelayReceiver : public InteractReceiver {
public:
    engine::Vector3 discardForce{0, -3, 0};
    std::vector<engine::Ref<InteractSender>> targets;
    engine::Event<InteractSender*> OnDiscard;

    void SetTarget(const std::vector<engine::Ref<InteractSender>>& list) { targets = list; }
    void Receive(InteractSender* sender) override;
};

class S_DiscardItem;

// Completes when every one of its items has been discarded.
class S_DiscardCheckerTask : public MoravellTask {
public:
    std::vector<engine::Ref<S_DiscardItem>> arrItems;

    void Start() override;
    void OnCheckComplete();
    bool CheckAllComplete() const;
};

// An item that, dragged far enough from its place, flies off the screen by itself.
class S_DiscardItem : public VEffectInteractSender {
public:
    float minDistanceToDiscard = 1.0f;
    float discardXpos = 20.0f;
    bool isPutAway = true;
    bool isDiscarded = false;
    std::function<void()> OnDiscard;

    void Deselect() override;
    void Discard();
};

}  // namespace Quillo::Moravind
