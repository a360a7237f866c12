/*
 * Plays one-shot animations on a skeleton track, runs a callback for them and then moves on to the
 * queue or the idle loop. The play methods set the track and record the pending callback; Update
 * watches the track and fires the callback at its time, then finishes the animation. FinishCurrent
 * is the shared way out, used for a natural end and for an interruption, so a pending callback
 * also runs when a new animation cuts the old one short.
 */
#include "minigames/pets_music/bubble_tea/PuppetEntity.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TrackEntry.h"

namespace Minigame::BubbleTea {

void PuppetEntity::SetTrack(const std::string& name, bool loop) {
    current_ = name;
    ++started_;
    if (UIAnimator)
        if (engine::AnimationState* state = UIAnimator->state())
            state->SetAnimation(currentTrack, name, loop);
    if (OnPose) OnPose(name);
}

// The playing flag and the stored callback are cleared before the call, so a callback that starts
// another animation doesn't have its new state wiped. If Update has already run the action,
// nothing is left to run twice.
void PuppetEntity::FinishCurrent() {
    if (!isPlaying_) return;
    isPlaying_ = false;
    std::function<void()> action = std::move(currentAction_);
    currentAction_ = nullptr;
    if (action) action();
}

void PuppetEntity::PlayAnimation(const std::string& animationName, std::function<void()> completeAction,
                                 float actionTime) {
    FinishCurrent();
    SetTrack(animationName, false);
    currentAction_ = std::move(completeAction);
    currentActionTime_ = actionTime;
    isPlaying_ = true;
}

// Empties the queue as well, so waiting entries are dropped without running their callbacks. The
// current callback runs before the clearing, which means entries it queues are dropped too.
void PuppetEntity::PlayNewAnimation(const std::string& animationName, std::function<void()> completeAction,
                                    float actionTime) {
    FinishCurrent();
    animationQueue_.clear();
    PlayAnimation(animationName, std::move(completeAction), actionTime);
}

void PuppetEntity::QueueAnimation(const std::string& animationName, std::function<void()> completeAction,
                                  float actionTime) {
    if (!isPlaying_) {
        PlayNewAnimation(animationName, std::move(completeAction), actionTime);
        return;
    }
    animationQueue_.push_back({animationName, std::move(completeAction), actionTime});
}

void PuppetEntity::CompleteAnimation() {
    FinishCurrent();
}

// Leaves the playing flag alone, so once a one-shot has finished, the idle loop counts as free and
// QueueAnimation starts at once.
void PuppetEntity::PlayIdleAnimation() {
    if (!idleAnimation.empty()) SetTrack(idleAnimation, true);
}

void PuppetEntity::SetMixDuration(float mixDuration, float delay) {
    if (!UIAnimator) return;
    engine::AnimationState* state = UIAnimator->state();
    if (!state) return;
    if (engine::TrackEntryRef entry = state->GetCurrent(currentTrack)) {
        entry->MixDuration = mixDuration;
        entry->Delay = delay;
    }
}

void PuppetEntity::Update() {
    engine::AnimationState* state = UIAnimator ? UIAnimator->state() : nullptr;
    engine::TrackEntryRef entry = state ? state->GetCurrent(currentTrack) : nullptr;
    if (!entry) return;
    // With the default action time of 0 the callback runs on the first update that finds a track
    // entry, not at the end. With 0.5 it waits for the first frame at or past half a second.
    if (currentAction_ && entry->AnimationTime() >= currentActionTime_) {
        std::function<void()> action = std::move(currentAction_);
        currentAction_ = nullptr;
        action();
    }
    if (!isPlaying_ || !entry->IsComplete()) return;
    unsigned before = started_;
    FinishCurrent();
    if (started_ != before) return;  // the callback started a new animation
    if (!animationQueue_.empty()) {
        AnimEntry next = std::move(animationQueue_.front());
        animationQueue_.pop_front();
        PlayAnimation(next.name, std::move(next.completeAction), next.actionTime);
    } else if (autoIdle) {
        PlayIdleAnimation();
    }
}

}  // namespace Minigame::BubbleTea
