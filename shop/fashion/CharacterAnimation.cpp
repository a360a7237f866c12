/*
 * Turns an animation kind and an index into a name from the character's gender table and plays it
 * on track 0 of the animation state. Single plays go through Find and StartTrack, and an unknown
 * kind or index ends there without touching the track. Sequences, the random pose loop and the
 * frozen pose are coroutines built on those plays, so starting a sequence first stops the
 * component's other routines. Event forwarding follows just the newest entry started with an
 * explicit loop flag.
 */
#include "shop/fashion/CharacterAnimation.h"

#include "engine/anim/AnimationState.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "shop/fashion/CharacterManager.h"

namespace Pelican {

using engine::Log;

CharacterAnimation::AnimationTable CharacterAnimation::DefaultTable() {
    AnimationTable table;
    for (int i = 0; i < kAnimTypeCount; ++i) {
        auto type = static_cast<AnimType>(i);
        table[type] = {std::string(ToString(type))};
    }
    return table;
}

// Both genders of every character initialised here point at one constant table, built on the first
// call. To give a character its own names, replace the pointer with a new table.
void CharacterAnimation::InitAnimations() {
    static const SharedTable defaults = std::make_shared<const AnimationTable>(DefaultTable());
    femaleAnimations = defaults;
    maleAnimations = defaults;
}

// The gender is read on each call, so a change takes effect at the next play. Without a manager
// the female table is used, and an unset table reads as empty.
const CharacterAnimation::AnimationTable& CharacterAnimation::Table() const {
    static const AnimationTable none;
    bool female = !characterManager || characterManager->gender == Gender::Female;
    const SharedTable& table = female ? femaleAnimations : maleAnimations;
    return table ? *table : none;
}

std::string CharacterAnimation::Find(AnimType type, int id) const {
    const AnimationTable& table = Table();
    auto it = table.find(type);
    if (it == table.end()) {
        Log::Error("Failed to play animation: animation with type " + std::string(ToString(type)) +
                   " has not been assigned to _animationDict");
        return {};
    }
    if (id < 0 || id >= static_cast<int>(it->second.size())) {
        Log::Warning("Failed to play animation: index " + std::to_string(id) + " is out of range");
        return {};
    }
    return it->second[id];
}

float CharacterAnimation::WaitDuration() const {
    engine::AnimationState* state = characterManager ? characterManager->AnimationState() : nullptr;
    if (!state || !state->Data() || state->Data()->animations().empty()) return 0.0f;
    return state->Data()->animations().front().duration;
}

engine::TrackEntryRef CharacterAnimation::StartTrack(const std::string& name, bool loop, bool forwardEvents) {
    engine::AnimationState* state = characterManager ? characterManager->AnimationState() : nullptr;
    if (!state || name.empty()) return nullptr;
    engine::TrackEntryRef entry = state->SetAnimation(0, name, loop);
    if (forwardEvents && entry) {
        // The listener is taken off the previous entry before the new one is hooked, or events of
        // a replaced animation could still reach AnimationStateEvent.
        if (entry_) entry_->Event.Remove(eventListener_);
        entry_ = entry;
        eventListener_ = entry->Event.Add([this](engine::TrackEntry* e, const engine::SkeletonEvent& ev) {
            if (AnimationStateEvent) AnimationStateEvent(e, ev);
        });
    }
    return entry;
}

void CharacterAnimation::PlayAnimation(AnimType type, int id) {
    StartTrack(Find(type, id), true, false);
}

void CharacterAnimation::PlayAnimation(AnimType type, bool loop, int id) {
    StartTrack(Find(type, id), loop, true);
}

void CharacterAnimation::PlaySequenceAnims(std::vector<AnimType> sequence, AnimType endupAnim) {
    StopAllCoroutines();
    // The pose routine was stopped with the others, so its handle is dropped too.
    currentPoseRoutine_ = {};
    StartCoroutine(SequenceRoutine(std::move(sequence), endupAnim));
}

engine::Routine CharacterAnimation::SequenceRoutine(std::vector<AnimType> sequence, AnimType endupAnim) {
    for (AnimType type : sequence) {
        PlayAnimation(type, false, 0);
        co_await engine::WaitSeconds(WaitDuration());
    }
    PlayAnimation(endupAnim, true, 0);
}

void CharacterAnimation::PlayLoopRandomPoseAnim() {
    StartCoroutine(RandomPoseRoutine());
}

engine::Routine CharacterAnimation::RandomPoseRoutine() {
    while (gameObject()->activeInHierarchy()) {
        auto it = Table().find(AnimType::pose);
        int count = it == Table().end() ? 0 : static_cast<int>(it->second.size());
        PlayAnimation(AnimType::pose, false, engine().random().Range(0, count));
        float wait = WaitDuration();
        // A length of zero becomes one second, which keeps the loop from starting poses without a
        // pause.
        co_await engine::WaitSeconds(wait > 0 ? wait : 1.0f);
    }
}

void CharacterAnimation::PlayPoseAnim(int index) {
    // An earlier freeze still waiting for its midpoint is stopped first, so one handle covers the
    // current pose.
    if (currentPoseRoutine_) StopCoroutine(currentPoseRoutine_);
    currentPoseRoutine_ = {};
    engine::TrackEntryRef entry = StartTrack(Find(AnimType::pose, index), false, false);
    if (entry) currentPoseRoutine_ = StartCoroutine(PoseFreezeRoutine(entry));
}

// Checks the track time each frame and stops the entry's clock at half its length: a 2 second pose
// freezes at about 1 second.
engine::Routine CharacterAnimation::PoseFreezeRoutine(engine::TrackEntryRef entry) {
    while (entry->TrackTime < entry->Animation().duration * 0.5f) co_await engine::NextFrame();
    entry->TimeScale = 0.0f;
    currentPoseRoutine_ = {};
}

}  // namespace Pelican
