/*
 * Holds the settings of the staggered animation and the state of its runs. Active and Deactive are
 * the forward and backward entries to TriggerAnimation; the private routines collect the children,
 * prepare the layout and fill _animSequence.
 */
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/SequenceHandle.h"

namespace Assets::Scripts::_4::CORE::Extensions {

enum class TriggerTypes { WhenCreated = 0, WhenEnabled = 1, Calling = 2 };

// IsMoveType compares these numbers, so the move types must stay together at 0 to 6 and anything
// else must come after them.
enum class AnimationTypes {
    Move = 0,
    LocalMove = 1,
    LocalMoveX = 2,
    LocalMoveY = 3,
    UI_AnchorPos = 4,
    UI_AnchorPosX = 5,
    UI_AnchorPosY = 6,
    Scale = 7,
    Rotate = 8,
    LocalRotate = 9,
    Fade = 10,
};

// Makes the items of a container appear one after another: one tween per item in one sequence, a fixed
// gap between their starts, played forwards or backwards.
class SequenceObjectAnimator : public engine::Component {
public:
    // With this set, children are added to GameObjectList on Awake, on enabling or at the first
    // trigger, after DelayTimeInitChildObject seconds.
    bool InitChildObjectLater = false;
    bool InitChildObjectWhenEnabled = false;
    float DelayTimeInitChildObject = 0.0f;
    std::vector<engine::Ref<engine::SceneObject>> GameObjectList;
    bool AutoFixLayoutGroup = true;
    TriggerTypes ApperType = TriggerTypes::WhenCreated;
    AnimationTypes AnimType = AnimationTypes::Scale;
    float Duration = 0.3f;
    float DelayTimeStart = 0.0f;
    // With the defaults the third item starts at 0 + 2 * 0.05 = 0.1 and ends at 0.4.
    float DelayTimeBetween = 0.05f;
    bool IsRealTime = true;
    bool IsFrom = false;
    // Has no effect on Fade, whose end value stays absolute.
    bool IsRelative = false;
    engine::Vector3 EndValueVector3{1, 1, 1};
    float EndValueFloat = 1.0f;
    engine::Ease EaseType = engine::Ease::OutBack;

    bool UseFloat() const;
    bool IsMoveType() const {
        return static_cast<int>(AnimType) <= static_cast<int>(AnimationTypes::UI_AnchorPosY);
    }

    void Active() { TriggerAnimation(false); }
    void Deactive() { TriggerAnimation(true); }
    void TriggerAnimation(bool isReverse);
    const engine::SequenceHandle& animSequence() const { return _animSequence; }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Routine CollectChildren(bool andPlay, bool isReverse);
    engine::Routine PlayAtEndOfFrame(bool isReverse);
    void Prepare();
    void Play(bool isReverse);
    engine::TweenHandle MakeTween(engine::SceneObject* item) const;

    // Set once the children are collected and not cleared again, so later triggers play the same
    // list.
    bool _isCacheObjects = false;
    engine::SequenceHandle _animSequence;
};

}  // namespace Assets::Scripts::_4::CORE::Extensions
