#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class AnimationState;
class SkeletonGraphic;
}  // namespace engine

namespace Pelican::LeftOrRight {

// Plays named animations of a canvas skeleton by id, waits for them and chains them.
class SkeletonAnimManager : public engine::Component {
public:
    engine::Ref<engine::SkeletonGraphic> skeletonGraphic;
    std::vector<std::string> animations;
    float timeScale = 2.0f;

    engine::AnimationState* AnimationState() const;
    void PlayAnimation(int id, bool loop);
    // Plays once, then runs the callback after the first animation's duration at this speed.
    engine::RoutineHandle PlayAnimation(int id, std::function<void()> callback);
    engine::RoutineHandle PlaySequenceAnim(std::vector<int> sequences, std::function<void()> callback);
    // The wait of one played animation: the first animation's duration over the time scale.
    float StepDuration() const;

private:
    engine::Routine Single(int id, std::function<void()> callback);
    engine::Routine Chain(std::vector<int> ids, std::function<void()> callback);
};

}  // namespace Pelican::LeftOrRight
