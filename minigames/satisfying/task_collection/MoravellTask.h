#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class TweenAnimation;
class Transform;
}  // namespace engine

namespace Quillo::Moravind {

// A step of a level: idle until the level manager (or a grouping task) activates it; it completes once
// and may be reverted by its family (a slot that loses its item) and complete again.
class MoravellTask : public engine::Component {
public:
    engine::Event<> OnActivate;
    engine::Event<> OnComplete;
    engine::Event<> OnRevert;
    bool deactivateOnStart = false;
    bool ignoreEmotion = false;
    bool limitSender = false;

    bool completed() const { return completed_; }

    void Start() override;
    virtual void Activate();
    virtual void Deactivate() {}
    void Complete();
    void Revert();

protected:
    // Whether the task was activated already (a level may start before its tasks' own start step).
    bool wasActivated() const { return wasActivated_; }
    // The start step's deactivation, skipped for a task that is already running.
    void DeactivateOnStartIfIdle() {
        if (deactivateOnStart && !wasActivated_) Deactivate();
    }
    virtual void DoComplete() {}
    virtual void DoRevert() {}
    virtual void DoLimitSender() {}

private:
    bool completed_ = false;
    bool wasActivated_ = false;
};

// All sub-tasks at once, in any order.
class CompoundTask : public MoravellTask {
public:
    std::vector<engine::Ref<MoravellTask>> tasks;
    int completedTask = 0;

    void Activate() override;

protected:
    void DoComplete() override;

private:
    void StopListening();
    std::vector<std::pair<engine::Event<>::Token, engine::Event<>::Token>> tokens_;
};

// One sub-task after the other; a finished sub-task stays as it is.
class SequenceTask : public MoravellTask {
public:
    std::vector<engine::Ref<MoravellTask>> tasks;
    int currentTaskIndex = -1;

    void Activate() override;
    virtual void AdvanceTask();

private:
    engine::Event<>::Token token_ = 0;
};

// Plays an authored tween and completes when it finishes.
class TweenTask : public MoravellTask {
public:
    engine::Ref<engine::TweenAnimation> targetAnim;

    void Start() override;
    void Activate() override;

private:
    bool listening_ = false;
};

// Moves an object under its destination, tweened or at once.
class TransformTask : public MoravellTask {
public:
    engine::Transform* targetTransform = nullptr;
    engine::Transform* destinationTransform = nullptr;
    bool tweenToTarget = false;
    float tweenDuration = 0.35f;

    void Activate() override;
};

}  // namespace Quillo::Moravind
