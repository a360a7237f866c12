#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/satisfying/task_collection/InteractSender.h"
#include "minigames/satisfying/task_collection/MoravellTask.h"

namespace engine {
class ChangeCounter;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Quillo::Moravind {

class Draggable;
class EffectToggler;
class PenTarget;
class SequentialChecker;
class SequentialObject;

// One task of numbered steps: objects appear, become usable, stop being usable and leave at the steps
// they name; a step ends when its goal is met and a tool is released (or an item is discarded).
class SequentialTask : public MoravellTask {
public:
    using StepActions = std::vector<std::vector<std::function<void()>>>;
    int totalStep = 10;
    int currentStep = 0;
    bool IsReadyToAdvance = false;
    StepActions OnStepEnter, OnStepActivate, OnStepDeactivate, OnStepExit;
    std::vector<engine::Ref<SequentialObject>> arrSequentialObjects;
    std::vector<engine::Ref<SequentialChecker>> arrSequentialCheckers;
    bool isDelayOnComplete = false;
    float delayTime = 1.0f;
    int taskOrder = 0;

    int TaskOrder() const { return taskOrder; }
    void Activate() override;
    void Initialize();
    void AdvanceStep();
    void RegisterOnStepEnterAction(int step, std::function<void()> action);
    void RegisterOnStepExitAction(int step, std::function<void()> action);
    void RegiterOnStepActivate(int step, std::function<void()> action);
    void RegiterOnStepDeactivate(int step, std::function<void()> action);

private:
    void Raise(StepActions& actions, int step);
    engine::Routine FinishLater();
    bool finishing_ = false;
};

// A scene object that takes part in the steps of its task.
class SequentialObject : public engine::Component {
public:
    engine::Ref<SequentialTask> task;
    std::vector<int> enterStep, activateStep, deactivateStep, exitStep;

    virtual void OnAppear() = 0;
    virtual void OnActivateObject() = 0;
    virtual void OnDeactivateObject() = 0;
    virtual void OnDisappear() = 0;
    virtual void Initialize();
};

// Shows itself on its enter steps (or hides, with isDisableOnEnter) and hides on its exit steps.
class GenericSequentialObject : public SequentialObject {
public:
    bool isDisableOnEnter = false;
    void OnAppear() override;
    void OnActivateObject() override {}
    void OnDeactivateObject() override {}
    void OnDisappear() override;
};

// Tells, while active, whether the task's current step has met its goal.
class SequentialChecker : public engine::Component {
public:
    engine::Ref<SequentialTask> task;
    bool isActive = false;

    virtual void Active() { isActive = true; }
    virtual void Deactive() { isActive = false; }
    void Update() override;
    virtual bool Check() = 0;
};

class PaintChecker : public SequentialChecker {
public:
    engine::Ref<engine::ChangeCounter> changeCounter;
    float threshHold = 0.95f;
    bool Check() override;
};

class SequentialDiscardReceiver;

class DiscardChecker : public SequentialChecker {
public:
    engine::Ref<SequentialDiscardReceiver> sequentialDiscardReceiver;
    bool Check() override;
    void SetReadyToAdvance(bool isReady) {
        if (task) task->IsReadyToAdvance = isReady;
    }
};

// A tool that slides in for its steps and is dragged over a surface; releasing it tries the next step.
class SequentialCleanTool : public SequentialObject {
public:
    bool isEffect = false;
    engine::Ref<SequentialChecker> checker;
    engine::Ref<PenTarget> penTarget;
    engine::Ref<Draggable> draggable;
    engine::Ref<EffectToggler> effectToggler;
    engine::Vector3 defaultPos;
    bool isAbleToClean = false;
    // The washer variant: usable from its arrival, leaving sideways to this x.
    bool isWasher = false;
    float exitPosY = 12.0f;

    void Start() override;
    void OnAppear() override;
    void OnActivateObject() override;
    void OnDeactivateObject() override;
    void OnDisappear() override;
};

// The pressure washer: usable as soon as it has slid in, and it leaves sideways.
class PressureWasher : public SequentialCleanTool {
public:
    PressureWasher() { isWasher = true; }
};

// An item of a step that goes to its one receiver (or flies off) to end the step.
class SequentialDiscardItem : public VEffectInteractSender {
public:
    bool isDelayDiscard = false;
    bool isPutAway = false;
    float discardXpos = 20.0f;
    std::function<void()> OnDiscarded;
    bool isCompleted = false;

    void Deselect() override;
    void Discard(engine::Transform* parent);

private:
    engine::Routine DelayedDiscard(engine::Transform* parent);
};

class SequentialDiscardObject : public SequentialObject {
public:
    engine::Ref<SequentialDiscardItem> sequentialDiscardItem;
    engine::Ref<DiscardChecker> discardChecker;

    void Start() override;
    void OnAppear() override;
    void OnActivateObject() override;
    void OnDeactivateObject() override;
    void OnDisappear() override;
};

class SequentialDiscardReceiver : public InteractReceiver {
public:
    bool isPutAway = false;
    engine::Transform* target = nullptr;
    engine::Ref<SequentialDiscardItem> validItem;
    engine::Ref<DiscardChecker> discardChecker;
    engine::Event<SequentialDiscardItem*> OnReceiveItem;
    engine::Event<SequentialDiscardItem*> OnWrongItem;
    bool isComplete = false;

    void Receive(InteractSender* sender) override;
    bool CheckComplete() const { return isComplete; }
};

// Soap that fades and water that spreads as its paint checker's surface is cleaned.
class CarpetWater : public engine::Component {
public:
    float additionalScale = 0.1f;
    float baseScale = 0.9f;
    engine::Ref<PaintChecker> paintChecker;
    engine::Ref<engine::ChangeCounter> changeCounter;
    std::vector<engine::Ref<engine::SpriteRenderer>> arrWater, arrCleanSoap;

    void Update() override;
};

// A standalone step runner for scenes without a task list.
class SequentialController : public engine::Component {
public:
    int totalStep = 10;
    std::vector<engine::Ref<SequentialObject>> arrSequentialObjects;
    std::vector<engine::Ref<SequentialChecker>> arrSequentialCheckers;
    std::vector<std::vector<std::function<void()>>> OnStepEnter, OnStepExit;
    bool IsReadyToAdvance = false;

    int CurrentStep() const { return currentStep_; }
    void Start() override;
    void EnterStep();
    void ExitStep();
    void AdvanceStep();
    void IncreaseStep() { ++currentStep_; }
    void RegisterOnStepEnterAction(int step, std::function<void()> action);
    void RegisterOnStepExitAction(int step, std::function<void()> action);

private:
    int currentStep_ = 0;
};

}  // namespace Quillo::Moravind
