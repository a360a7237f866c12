/*
 * Drives level steps through activation, completion and reversal, and builds groups, tween steps
 * and move steps on that base. Activate clears an earlier completion and announces the start;
 * Complete and Revert flip one flag and raise their event just on a real change. Grouping tasks
 * subscribe to their sub-tasks' events and call their own Complete, so a completion climbs from
 * the innermost step to the level manager.
 */
#include "minigames/satisfying/task_collection/MoravellTask.h"

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/satisfying/task_collection/LoadManager.h"
#include "minigames/satisfying/task_collection/MoravellLevelManager.h"
#include "minigames/satisfying/task_collection/MoravendTimer.h"
#include "minigames/satisfying/task_collection/MoravindGameplayManager.h"
#include "services/ads/PelicanAdManager.h"

namespace Quillo::Moravind {

void MoravellTask::Start() {
    DeactivateOnStartIfIdle();
}

void MoravellTask::Activate() {
    // Set first: Start may run later, and must not deactivate a task already in play.
    wasActivated_ = true;
    Revert();
    if (limitSender) DoLimitSender();
    OnActivate.Invoke();
}

void MoravellTask::Complete() {
    if (completed_) return;
    // The flag is set before the hooks run, so a nested call returns at once. OnComplete comes
    // next and may finish the level; the isWinGame test below relies on that order to skip the
    // break after the last task.
    completed_ = true;
    DoComplete();
    OnComplete.Invoke();
    // The mid-level break of a long level: once, when at most half the time is left, never after the win.
    MoravellLevelManager* level = MoravellLevelManager::Instance();
    LoadManager* loader = LoadManager::Instance();
    MoravindGameplayManager* gameplay = MoravindGameplayManager::Instance();
    if (!level || !loader || !gameplay || !gameplay->Timer()) return;
    float base = loader->CurrentLevelInfo().levelBaseTime;
    // With a base of 200 s the break can come at 100 s left or less; a 150 s level never gets one.
    if (base < 180.0f || level->showAdsFirst || level->isWinGame) return;
    if (gameplay->Timer()->CountTime() > base * 0.5f) return;
    level->showAdsFirst = true;
    Pelican::PelicanAdManager::ShowInterstitialInGame("inter_ingame");
}

void MoravellTask::Revert() {
    if (!completed_) return;
    completed_ = false;
    DoRevert();
    OnRevert.Invoke();
}

void CompoundTask::Activate() {
    MoravellTask::Activate();
    StopListening();
    completedTask = 0;
    engine::Ref<CompoundTask> self = this;
    for (auto& task : tasks) {
        if (!task) continue;
        // Activated before the listeners are added: Activate can raise OnRevert for a sub-task
        // left completed, which would take the count to -1.
        task->Activate();
        auto done = task->OnComplete.Add([self] {
            if (!self) return;
            if (++self->completedTask >= static_cast<int>(self->tasks.size())) self->Complete();
        });
        auto undone = task->OnRevert.Add([self] {
            if (self) --self->completedTask;
        });
        tokens_.push_back({done, undone});
    }
    // No sub-task means no event to wait for.
    if (tasks.empty()) Complete();
}

void CompoundTask::StopListening() {
    for (size_t i = 0; i < tokens_.size() && i < tasks.size(); ++i) {
        if (!tasks[i]) continue;
        tasks[i]->OnComplete.Remove(tokens_[i].first);
        tasks[i]->OnRevert.Remove(tokens_[i].second);
    }
    tokens_.clear();
}

void CompoundTask::DoComplete() {
    // Ends listening before OnComplete is raised, so a later revert of a sub-task leaves the count
    // alone.
    StopListening();
}

void SequenceTask::Activate() {
    MoravellTask::Activate();
    currentTaskIndex = -1;
    AdvanceTask();
}

void SequenceTask::AdvanceTask() {
    if (currentTaskIndex >= 0 && currentTaskIndex < static_cast<int>(tasks.size()) &&
        tasks[static_cast<size_t>(currentTaskIndex)])
        tasks[static_cast<size_t>(currentTaskIndex)]->OnComplete.Remove(token_);
    ++currentTaskIndex;
    if (currentTaskIndex >= static_cast<int>(tasks.size())) {
        Complete();
        return;
    }
    MoravellTask* next = tasks[static_cast<size_t>(currentTaskIndex)].get();
    if (!next) {
        AdvanceTask();
        return;
    }
    engine::Ref<SequenceTask> self = this;
    token_ = next->OnComplete.Add([self] {
        if (self) self->AdvanceTask();
    });
    next->Activate();
}

void TweenTask::Start() {
    MoravellTask::Start();
    if (!targetAnim || listening_) return;
    listening_ = true;
    engine::Ref<TweenTask> self = this;
    targetAnim->onComplete.Add([self] {
        if (self) self->Complete();
    });
}

void TweenTask::Activate() {
    MoravellTask::Activate();
    if (targetAnim) targetAnim->DORestart();
}

namespace {

engine::Routine CompleteNextFrame(engine::Ref<MoravellTask> task) {
    // A frame's wait keeps the completion out of Activate, where a CompoundTask has not yet
    // subscribed and would miss it.
    co_await engine::NextFrame();
    if (task) task->Complete();
}

}  // namespace

void TransformTask::Activate() {
    MoravellTask::Activate();
    if (!targetTransform || !destinationTransform) return;
    targetTransform->SetParent(destinationTransform, true);
    if (tweenToTarget) {
        engine::Tweens::DOLocalMove(targetTransform, engine::Vector3::zero(), tweenDuration);
        engine::Tweens::DOScale(targetTransform, 1.0f, tweenDuration);
        engine::Ref<TransformTask> self = this;
        // The three tweens share one duration, so the rotation's end stands for the whole move.
        engine::Tweens::DOLocalRotate(targetTransform, engine::Vector3::zero(), tweenDuration)
            .OnComplete([self] {
                if (self) self->Complete();
            });
        return;
    }
    targetTransform->setLocalPosition(engine::Vector3::zero());
    targetTransform->setLocalRotation(engine::Quaternion::identity());
    targetTransform->setLocalScale(engine::Vector3::one());
    StartCoroutine(CompleteNextFrame(this));
}

}  // namespace Quillo::Moravind
