/*
 * Drives multi-step tasks through lists of actions per step. The task raises enter and activate
 * actions when a step begins, then deactivate and exit actions when it ends; sequential objects
 * register their methods in those lists and so show, enable and hide tools in turn. Active
 * checkers write the task's ready flag each frame, and releasing a tool or discarding an item asks
 * the task to advance, which needs that flag. Lists must be sized before objects register, and
 * objects registered before the first step is raised. A smaller controller follows the same
 * pattern with enter and exit lists.
 */
#include "minigames/satisfying/task_collection/SequentialTask.h"

#include "core/game/Yielders.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/satisfying/task_collection/OrganizeItemSlot.h"
#include "minigames/satisfying/task_collection/PaintTask.h"

namespace Quillo::Moravind {

using ::Minigame::Moravinth::SoundManager;

// ---- SequentialTask ----

void SequentialTask::Initialize() {
    currentStep = 0;
    finishing_ = false;
    // Fresh lists drop the actions of an earlier run; without them, objects initialising again
    // would register twice and act twice per step. A negative totalStep gives empty lists.
    auto fresh = [this] { return StepActions(static_cast<size_t>(std::max(0, totalStep))); };
    OnStepEnter = fresh();
    OnStepActivate = fresh();
    OnStepDeactivate = fresh();
    OnStepExit = fresh();
    for (auto& o : arrSequentialObjects)
        if (o) o->Initialize();
}

void SequentialTask::Activate() {
    MoravellTask::Activate();
    Initialize();
    Raise(OnStepEnter, 0);
    Raise(OnStepActivate, 0);
}

void SequentialTask::Raise(StepActions& actions, int step) {
    if (step < 0 || step >= static_cast<int>(actions.size())) return;
    // Runs on a copy, because an action may register more actions or restart the task, which would
    // change the list under the loop.
    auto copy = actions[static_cast<size_t>(step)];
    for (auto& a : copy)
        if (a) a();
}

void SequentialTask::AdvanceStep() {
    // finishing_ blocks further requests during the final delay, when currentStep still names the
    // last step.
    if (!IsReadyToAdvance || finishing_ || completed()) return;
    Raise(OnStepDeactivate, currentStep);
    // Cleared after the deactivate actions, so whatever they wrote to the flag doesn't carry into
    // the next step.
    IsReadyToAdvance = false;
    // With totalStep 3 and the delay on, step 2 takes this branch: it is deactivated now, but its
    // exit actions and Complete wait for FinishLater. Steps 0 and 1 go straight on.
    if (isDelayOnComplete && currentStep + 1 == totalStep) {
        finishing_ = true;
        StartCoroutine(FinishLater());
        return;
    }
    Raise(OnStepExit, currentStep);
    ++currentStep;
    if (currentStep >= totalStep) {
        Complete();
        return;
    }
    Raise(OnStepEnter, currentStep);
    Raise(OnStepActivate, currentStep);
}

engine::Routine SequentialTask::FinishLater() {
    co_await Pelican::Yielders::Get(delayTime);
    Raise(OnStepExit, currentStep);
    ++currentStep;
    Complete();
}

namespace {

void Add(SequentialTask::StepActions& actions, int step, std::function<void()> action) {
    // Steps outside 0 to totalStep - 1 are dropped silently, as are registrations made before the
    // lists are first sized.
    if (step < 0 || step >= static_cast<int>(actions.size())) return;
    actions[static_cast<size_t>(step)].push_back(std::move(action));
}

}  // namespace

void SequentialTask::RegisterOnStepEnterAction(int step, std::function<void()> action) {
    Add(OnStepEnter, step, std::move(action));
}
void SequentialTask::RegisterOnStepExitAction(int step, std::function<void()> action) {
    Add(OnStepExit, step, std::move(action));
}
void SequentialTask::RegiterOnStepActivate(int step, std::function<void()> action) {
    Add(OnStepActivate, step, std::move(action));
}
void SequentialTask::RegiterOnStepDeactivate(int step, std::function<void()> action) {
    Add(OnStepDeactivate, step, std::move(action));
}

// ---- SequentialObject ----

void SequentialObject::Initialize() {
    if (!task) return;
    engine::Ref<SequentialObject> self = this;
    // Wraps a member function as an action that checks its object when called, so an object gone
    // by then is skipped.
    auto call = [self](void (SequentialObject::*fn)()) {
        return [self, fn] {
            if (self) (self.get()->*fn)();
        };
    };
    // One object can serve several steps: an enterStep of 0 and 2 runs OnAppear at both.
    for (int s : enterStep) task->RegisterOnStepEnterAction(s, call(&SequentialObject::OnAppear));
    for (int s : activateStep) task->RegiterOnStepActivate(s, call(&SequentialObject::OnActivateObject));
    for (int s : deactivateStep)
        task->RegiterOnStepDeactivate(s, call(&SequentialObject::OnDeactivateObject));
    for (int s : exitStep) task->RegisterOnStepExitAction(s, call(&SequentialObject::OnDisappear));
}

void GenericSequentialObject::OnAppear() {
    gameObject()->SetActive(!isDisableOnEnter);
}

void GenericSequentialObject::OnDisappear() {
    gameObject()->SetActive(false);
}

// ---- Checkers ----

void SequentialChecker::Update() {
    // Overwrites the flag each frame, so it can fall back to false if the condition stops holding
    // before the release.
    if (isActive && task) task->IsReadyToAdvance = Check();
}

bool PaintChecker::Check() {
    return changeCounter && changeCounter->Ratio() >= threshHold;
}

bool DiscardChecker::Check() {
    return sequentialDiscardReceiver && sequentialDiscardReceiver->CheckComplete();
}

// ---- SequentialCleanTool ----

void SequentialCleanTool::Start() {
    if (!draggable) return;
    engine::Ref<SequentialCleanTool> self = this;
    draggable->OnSelect.Add([self] {
        if (!self) return;
        // A washer works whenever it is held; another tool needs its step to be active.
        bool on = self->isWasher || self->isAbleToClean;
        if (self->penTarget && on) self->penTarget->ToggleInteract(true);
        if (self->isEffect && self->effectToggler) self->effectToggler->ToggleEffects(true);
    });
    draggable->OnDeselect.Add([self] {
        if (!self) return;
        if (self->penTarget) self->penTarget->ToggleInteract(false);
        if (self->isEffect && self->effectToggler) self->effectToggler->ToggleEffects(false);
        // The release is where the step is judged. The pointers go off first, so an advance finds
        // the tool idle.
        if (self->task) self->task->AdvanceStep();
    });
    if (effectToggler) effectToggler->ToggleEffects(false);
    if (penTarget) penTarget->ToggleInteract(false);
}

void SequentialCleanTool::OnAppear() {
    // A washer ignores the activate and deactivate actions, so its checker starts here and stops
    // in OnDisappear.
    if (isWasher && checker) checker->Active();
    gameObject()->SetActive(true);
    engine::Ref<SequentialCleanTool> self = this;
    engine::Tweens::DOMove(transform(), defaultPos, 0.5f).SetEase(engine::Ease::OutQuad).OnComplete([self] {
        // Dragging opens only after the move, so the tween and the player don't compete for the
        // position.
        if (!self || !self->draggable) return;
        self->draggable->SetDefaultPos(self->defaultPos);
        self->draggable->isDraggable = true;
    });
}

void SequentialCleanTool::OnActivateObject() {
    if (isWasher) return;
    if (checker) checker->Active();
    isAbleToClean = true;
}

void SequentialCleanTool::OnDeactivateObject() {
    if (isWasher) return;
    if (checker) checker->Deactive();
    isAbleToClean = false;
}

void SequentialCleanTool::OnDisappear() {
    if (checker) checker->Deactive();
    if (draggable) draggable->isDraggable = false;
    if (!isWasher) {
        gameObject()->SetActive(false);
        return;
    }
    engine::Ref<SequentialCleanTool> self = this;
    // Slides along x to the value in exitPosY and hides the object only at the end.
    engine::Tweens::DOMoveX(transform(), exitPosY, 0.5f).SetEase(engine::Ease::OutQuad).OnComplete([self] {
        if (self) self->gameObject()->SetActive(false);
    });
}

// ---- Discard steps ----

void SequentialDiscardItem::Deselect() {
    // A completed item skips the base Deselect, but the steps below still end the drag and tell
    // the OnDeselect listeners. Discard sets isCompleted first so that its own Deselect call takes
    // that path.
    if (!isCompleted) {
        VEffectInteractSender::Deselect();
        return;
    }
    if (playSound)
        if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx(completeSound);
    inDrag = false;
    OnDeselect.Invoke();
    CancelVisualEffect();
}

void SequentialDiscardItem::Discard(engine::Transform* parent) {
    Lock();
    StopMove();
    if (isDelayDiscard) {
        StartCoroutine(DelayedDiscard(parent));
        return;
    }
    isCompleted = true;
    Deselect();
    // The item's isPutAway wins over parent. With neither, the item stays where it is but is still
    // reported as discarded.
    if (isPutAway) {
        engine::Ref<SequentialDiscardItem> self = this;
        engine::Tweens::DOMoveX(transform(), discardXpos, 0.5f)
            .SetEase(engine::Ease::InQuad)
            .OnComplete([self] {
                if (self) self->gameObject()->SetActive(false);
            });
    } else if (parent) {
        transform()->SetParent(parent, true);
        engine::Tweens::DOLocalMove(transform(), engine::Vector3::zero(), 0.3f)
            .SetEase(engine::Ease::OutQuad);
        engine::Tweens::DOLocalRotate(transform(), engine::Vector3::zero(), 0.3f)
            .SetEase(engine::Ease::OutQuad);
        engine::Tweens::DOScale(transform(), 1.0f, 0.3f).SetEase(engine::Ease::OutQuad);
    }
    // Called while the tween still runs, so the task may advance before the item has landed.
    // DelayedDiscard instead waits 0.5 s, the length of its tweens, then reports and hides the
    // item.
    if (OnDiscarded) OnDiscarded();
}

engine::Routine SequentialDiscardItem::DelayedDiscard(engine::Transform* parent) {
    isCompleted = true;
    Deselect();
    if (isPutAway) {
        engine::Tweens::DOMoveX(transform(), discardXpos, 0.5f).SetEase(engine::Ease::InQuad);
    } else if (parent) {
        transform()->SetParent(parent, true);
        engine::Tweens::DOLocalMove(transform(), engine::Vector3::zero(), 0.5f)
            .SetEase(engine::Ease::OutQuad);
        engine::Tweens::DOLocalRotate(transform(), engine::Vector3::zero(), 0.5f)
            .SetEase(engine::Ease::OutQuad);
        engine::Tweens::DOScale(transform(), 1.0f, 0.5f).SetEase(engine::Ease::OutQuad);
    }
    co_await Pelican::Yielders::Get(0.5f);
    if (OnDiscarded) OnDiscarded();
    gameObject()->SetActive(false);
}

void SequentialDiscardObject::Start() {
    if (!sequentialDiscardItem) return;
    engine::Ref<SequentialDiscardObject> self = this;
    sequentialDiscardItem->OnDiscarded = [self] {
        if (self && self->task) self->task->AdvanceStep();
    };
}

void SequentialDiscardObject::OnAppear() {
    gameObject()->SetActive(true);
}

void SequentialDiscardObject::OnActivateObject() {
    if (sequentialDiscardItem) sequentialDiscardItem->Unlock();
    if (discardChecker) discardChecker->Active();
}

void SequentialDiscardObject::OnDeactivateObject() {
    if (sequentialDiscardItem) sequentialDiscardItem->Lock();
    if (discardChecker) discardChecker->Deactive();
}

void SequentialDiscardObject::OnDisappear() {
    gameObject()->SetActive(false);
    if (discardChecker) discardChecker->Deactive();
}

void SequentialDiscardReceiver::Receive(InteractSender* sender) {
    auto* item = dynamic_cast<SequentialDiscardItem*>(sender);
    // Senders that aren't discard items are ignored; a discard item other than validItem is only
    // reported as wrong and isn't discarded.
    if (isComplete || !validItem || !item) return;
    if (item != validItem.get()) {
        OnWrongItem.Invoke(item);
        return;
    }
    isComplete = true;
    // Has to come before Discard: without a delay, Discard calls OnDiscarded and through it
    // AdvanceStep in the same call, which returns at once unless the task is ready.
    if (discardChecker) discardChecker->SetReadyToAdvance(true);
    OnReceiveItem.Invoke(item);
    item->Discard(isPutAway ? nullptr : target);
}

// ---- CarpetWater ----

void CarpetWater::Update() {
    if (!paintChecker || !paintChecker->isActive || !changeCounter) return;
    // At a ratio of 0.25 the soap gets alpha 0.75, the water alpha 0.25, and the scale is
    // baseScale plus a quarter of additionalScale. Once the checker is inactive, the last values
    // stay.
    float r = changeCounter->Ratio();
    for (auto& soap : arrCleanSoap)
        if (soap) soap->color.a = 1.0f - r;
    float scale = baseScale + additionalScale * r;
    for (auto& water : arrWater)
        if (water) {
            water->color.a = r;
            water->transform()->setLocalScale({scale, scale, scale});
        }
}

// ---- SequentialController ----

void SequentialController::Start() {
    // Sized before the objects initialise and before the current step is entered; registrations
    // made earlier are thrown away.
    OnStepEnter.assign(static_cast<size_t>(std::max(0, totalStep)), {});
    OnStepExit.assign(static_cast<size_t>(std::max(0, totalStep)), {});
    for (auto& o : arrSequentialObjects)
        if (o) o->Initialize();
    EnterStep();
}

void SequentialController::EnterStep() {
    if (currentStep_ < 0 || currentStep_ >= static_cast<int>(OnStepEnter.size())) return;
    auto copy = OnStepEnter[static_cast<size_t>(currentStep_)];
    for (auto& a : copy)
        if (a) a();
}

void SequentialController::ExitStep() {
    if (currentStep_ >= 0 && currentStep_ < static_cast<int>(OnStepExit.size())) {
        auto copy = OnStepExit[static_cast<size_t>(currentStep_)];
        for (auto& a : copy)
            if (a) a();
    }
    IncreaseStep();
}

void SequentialController::AdvanceStep() {
    if (!IsReadyToAdvance) return;
    ExitStep();
    // ExitStep has already called IncreaseStep, so this looks at the step that follows; at
    // totalStep there is none left to enter.
    if (currentStep_ < totalStep) EnterStep();
}

void SequentialController::RegisterOnStepEnterAction(int step, std::function<void()> action) {
    if (step >= 0 && step < static_cast<int>(OnStepEnter.size()))
        OnStepEnter[static_cast<size_t>(step)].push_back(std::move(action));
}

void SequentialController::RegisterOnStepExitAction(int step, std::function<void()> action) {
    if (step >= 0 && step < static_cast<int>(OnStepExit.size()))
        OnStepExit[static_cast<size_t>(step)].push_back(std::move(action));
}

}  // namespace Quillo::Moravind
