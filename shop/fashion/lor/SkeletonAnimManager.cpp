/*
 * Plays animations by their index in the animations list on track 0 of the skeleton, and runs
 * coroutines that play one or several in turn before calling back. Both coroutine paths end up in
 * Single, which waits for StepDuration.
 */
#include "shop/fashion/lor/SkeletonAnimManager.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Log.h"

namespace Pelican::LeftOrRight {

engine::AnimationState* SkeletonAnimManager::AnimationState() const {
    return skeletonGraphic ? skeletonGraphic->state() : nullptr;
}

void SkeletonAnimManager::PlayAnimation(int id, bool loop) {
    if (id < 0 || id >= static_cast<int>(animations.size())) {
        engine::Log::Warning("Failed to play animation: index " + std::to_string(id) + " is out of range");
        return;
    }
    if (engine::AnimationState* state = AnimationState())
        if (auto entry = state->SetAnimation(0, animations[id], loop)) entry->TimeScale = timeScale;
}

float SkeletonAnimManager::StepDuration() const {
    engine::AnimationState* state = AnimationState();
    // Each case without a usable duration gives 0, and the time scale test also keeps the division
    // valid. With a first animation of 1.5 seconds and a time scale of 2, the result is 0.75.
    if (!state || !state->Data() || state->Data()->animations().empty() || timeScale <= 0.0f) return 0.0f;
    return state->Data()->animations().front().duration / timeScale;
}

engine::RoutineHandle SkeletonAnimManager::PlayAnimation(int id, std::function<void()> callback) {
    return StartCoroutine(Single(id, std::move(callback)));
}

engine::RoutineHandle SkeletonAnimManager::PlaySequenceAnim(std::vector<int> sequences,
                                                            std::function<void()> callback) {
    return StartCoroutine(Chain(std::move(sequences), std::move(callback)));
}

engine::Routine SkeletonAnimManager::Single(int id, std::function<void()> callback) {
    // A bad id only logs a warning here; the wait and the callback still follow.
    PlayAnimation(id, false);
    co_await engine::WaitSeconds(StepDuration());
    if (callback) callback();
}

engine::Routine SkeletonAnimManager::Chain(std::vector<int> ids, std::function<void()> callback) {
    // Steps get a null callback so that the caller's runs once, after the last one.
    for (int id : ids) co_await Single(id, nullptr);
    if (callback) callback();
}

}  // namespace Pelican::LeftOrRight
