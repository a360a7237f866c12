#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/TrackEntry.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "shop/fashion/FashionTypes.h"

namespace Pelican {

class CharacterManager;

// Plays the dress-up character's animations by kind: single plays, sequences ending in a loop, a random
// pose loop and a pose frozen at its middle.
class CharacterAnimation : public engine::Component {
public:
    using AnimationTable = std::map<AnimType, std::vector<std::string>>;
    // Tables are read-only and shared by every character that plays the same names; a character with its
    // own names is given a table of its own.
    using SharedTable = std::shared_ptr<const AnimationTable>;

    engine::Ref<CharacterManager> characterManager;
    SharedTable femaleAnimations, maleAnimations;
    // Animation events of the last animation started with an explicit loop flag.
    std::function<void(engine::TrackEntry*, const engine::SkeletonEvent&)> AnimationStateEvent;

    // One animation per kind, named like the kind, for both genders.
    void InitAnimations();
    // The table InitAnimations gives, for a caller that makes its own from it once.
    static AnimationTable DefaultTable();

    void PlayAnimation(AnimType type, int id = 0);
    void PlayAnimation(AnimType type, bool loop, int id);
    void PlaySequenceAnims(std::vector<AnimType> sequence, AnimType endupAnim);
    void PlayLoopRandomPoseAnim();
    void PlayPoseAnim(int index);

private:
    const AnimationTable& Table() const;
    // The animation name, or empty (logged) when the kind or the index is missing.
    std::string Find(AnimType type, int id) const;
    float WaitDuration() const;
    engine::TrackEntryRef StartTrack(const std::string& name, bool loop, bool forwardEvents);
    engine::Routine SequenceRoutine(std::vector<AnimType> sequence, AnimType endupAnim);
    engine::Routine RandomPoseRoutine();
    engine::Routine PoseFreezeRoutine(engine::TrackEntryRef entry);

    engine::TrackEntryRef entry_;
    int eventListener_ = 0;
    engine::RoutineHandle currentPoseRoutine_;
};

}  // namespace Pelican
