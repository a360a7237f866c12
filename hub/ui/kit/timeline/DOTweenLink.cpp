/*
 * Lets one timeline act as a clip inside another. ChildrenOf wraps the clips on the linked
 * timeline's object in adapters, through which the link measures length, builds previews and lists
 * targets. CreateTween takes another path: it plays the linked timeline and hands its sequence to
 * the caller. Since links can lead back to where they began, measuring and playing each have their
 * own check for loops.
 */
#include "hub/ui/kit/timeline/DOTweenLink.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAnimation.h"
#include "hub/ui/kit/timeline/DOTweenTimeline.h"

namespace Dott {

namespace {
// Timelines whose length is being measured, innermost last: a link to one of them closes a loop.
std::vector<const DOTweenTimeline*>& MeasuringStack() {
    // One stack serves all links, because a single measurement can pass through several of them.
    static std::vector<const DOTweenTimeline*> stack;
    return stack;
}
}  // namespace

float DOTweenLink::IChild::FullDuration() const {
    // A loop count below 1 is taken as one pass. Delay 0.5, duration 2 and 3 loops give 6.5; with
    // -1 loops the result is 2.5.
    return Delay() + Duration() * static_cast<float>(std::max(Loops(), 1));
}

float DOTweenLink::Child::Duration() const {
    return clip_->Duration();
}
int DOTweenLink::Child::Loops() const {
    return clip_->Loops();
}
float DOTweenLink::Child::Delay() const {
    return clip_->Delay();
}
bool DOTweenLink::Child::IsActiveAndValid() const {
    return clip_->IsActive() && clip_->IsValid();
}
engine::TweenHandle DOTweenLink::Child::CreateEditorPreview() {
    return clip_->CreateEditorPreview();
}
std::vector<engine::Object*> DOTweenLink::Child::Targets() const {
    return clip_->Targets();
}

float DOTweenLink::DOChild::Duration() const {
    return animation_->duration;
}
int DOTweenLink::DOChild::Loops() const {
    return animation_->loops;
}
float DOTweenLink::DOChild::Delay() const {
    return animation_->delay;
}
bool DOTweenLink::DOChild::IsActiveAndValid() const {
    return animation_->isActiveAndEnabled() && animation_->animationType != engine::TweenAnimationType::None;
}
engine::TweenHandle DOTweenLink::DOChild::CreateEditorPreview() {
    // The tween is rebuilt first, so the preview follows the component's present settings.
    animation_->RecreateTween();
    return animation_->tween();
}
std::vector<engine::Object*> DOTweenLink::DOChild::Targets() const {
    return {animation_->gameObject()};
}

std::vector<std::unique_ptr<DOTweenLink::IChild>> DOTweenLink::ChildrenOf(const DOTweenTimeline& t) {
    std::vector<std::unique_ptr<IChild>> out;
    for (const auto& c : t.gameObject()->components()) {
        // Components of neither kind, the timeline itself among them, are passed over.
        if (auto* a = dynamic_cast<engine::TweenAnimation*>(c.get()))
            out.push_back(std::make_unique<DOChild>(a));
        else if (auto* clip = dynamic_cast<IDOTweenAnimation*>(c.get()))
            out.push_back(std::make_unique<Child>(clip));
    }
    return out;
}

bool DOTweenLink::LinkedTimelineLive() const {
    const DOTweenTimeline* t = timeline.get();
    return t && t->isActiveAndEnabled();
}

bool DOTweenLink::IsActive() const {
    // A link without a timeline still counts as active; IsValid is the check that rules it out.
    return !timeline || LinkedTimelineLive();
}

float DOTweenLink::Duration() const {
    const DOTweenTimeline* t = timeline.get();
    if (!t) return 1.0f;
    auto& stack = MeasuringStack();
    // Suppose A links to B and B links back to A. Measuring the link in A pushes B, the link in B
    // pushes A, and the link in A then finds B on the stack and returns 0.
    if (std::find(stack.begin(), stack.end(), t) != stack.end()) {
        engine::Log::Error("DOTweenLink '" + Label() +
                           "' leads back to a timeline it is part of; it counts as 0 s.");
        return 0.0f;
    }
    stack.push_back(t);
    float longest = 0.0f;
    for (const auto& child : ChildrenOf(*t)) longest = std::max(longest, child->FullDuration());
    // Taken off once measured, so that a second link to the same timeline is not mistaken for a
    // loop.
    stack.pop_back();
    return longest;
}

engine::TweenHandle DOTweenLink::CreateTween(bool, bool) {
    if (!LinkedTimelineLive()) return {};
    DOTweenTimeline* t = timeline.get();
    const auto* own = GetComponent<DOTweenTimeline>();
    // A timeline that is generating has reached this link through its own clips. Playing it now
    // would return the sequence still being built, which would end up nested inside itself.
    if (t == own || t->generating()) {
        engine::Log::Error("DOTweenLink '" + Label() +
                           "' leads back to a timeline it is part of; it plays nothing.");
        return {};
    }
    // This is the linked timeline's own sequence, not a copy made for the link.
    engine::SequenceHandle seq = t->Play();
    if (!seq.IsActive()) return {};
    if (delay > 0.0f) seq.PrependInterval(delay);
    return seq;
}

std::string DOTweenLink::Label() const {
    const DOTweenTimeline* t = timeline.get();
    if (!t) return "\u21aa None";
    return "\u21aa " + (id.empty() ? t->gameObject()->name() : id);
}

engine::TweenHandle DOTweenLink::CreateEditorPreview() {
    engine::SequenceHandle preview = engine::Tween::Sequence();
    if (const DOTweenTimeline* t = timeline.get()) {
        for (auto& child : ChildrenOf(*t))
            if (child->IsActiveAndValid()) preview.Insert(0.0f, child->CreateEditorPreview());
    }
    // The children were all inserted at 0, so the link's own delay moves them back as one group.
    if (delay > 0.0f) preview.PrependInterval(delay);
    return preview;
}

std::vector<engine::Object*> DOTweenLink::Targets() const {
    std::vector<engine::Object*> out;
    if (const DOTweenTimeline* t = timeline.get())
        for (const auto& child : ChildrenOf(*t)) {
            auto targets = child->Targets();
            out.insert(out.end(), targets.begin(), targets.end());
        }
    return out;
}

}  // namespace Dott
