/*
 * Runs face-care steps in which one tool is the right one. Activating a task names that tool to
 * the checker, marks it as right and opens the pimples or the mask slot it needs; the tool then
 * works through its pen pointers, through overlap checks or by being received in the slot. Wiping
 * and pimple steps are tested when the tool is released, while a mask completes its step from the
 * slot's event. The set-up is undone on completion, since the task's Deactivate does nothing.
 */
#include "minigames/satisfying/task_collection/S_MakeupTask.h"

#include <algorithm>
#include <array>

#include "engine/core/Engine.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/satisfying/task_collection/MoravellLevelManager.h"
#include "minigames/satisfying/task_collection/PaintTask.h"

namespace Quillo::Moravind {

using ::Minigame::Moravinth::SoundManager;

// ---- S_MakeupTool ----

void S_MakeupTool::Start() {
    ResetOrigin();
    engine::Ref<S_MakeupTool> self = this;
    if (MoravellLevelManager* level = MoravellLevelManager::Instance())
        level->OnToggleInteractable.Add([self](bool on) {
            if (self) self->ToggleInteractable(on);
        });
    OnSelect.Add([self] {
        if (self) self->OnSelectTool();
    });
    OnDeselect.Add([self] {
        if (self) self->OnDeselectTool();
    });
    if (autoDisableOnStart && penTarget) penTarget->ToggleInteract(false);
}

void S_MakeupTool::Update() {
    StepMovement();
    if (isAcne) OverlapAcne();
}

void S_MakeupTool::OverlapAcne() {
    // Checks are spaced by overlapTime: with 0.1 s and frames of 0.03 s, the fourth frame checks
    // at 0.12 and the extra 0.02 is dropped. The tool needn't be selected for this to run.
    currentTimer += engine().time().deltaTime;
    if (currentTimer < overlapTime) return;
    currentTimer = 0.0f;
    engine::Vector3 at = acneCheckPoint ? acneCheckPoint->position() : transform()->position();
    std::array<engine::Collider2D*, 10> hits{};
    int n = engine::Physics2D::Get().OverlapCircleNonAlloc({at.x, at.y}, acneCheckRadius, hits,
                                                           engine::Physics2D::kAllLayers);
    // The buffer takes ten colliders, and the first receiver found ends the search, so one check
    // works on at most one pimple.
    for (int i = 0; i < n && i < 10; ++i)
        if (auto* acne = hits[static_cast<size_t>(i)]->gameObject()->GetComponent<S_AcneReceiver>()) {
            acne->Overlapped(this);
            return;
        }
}

void S_MakeupTool::OnSelectTool() {
    if (checkToolReceiver) checkToolReceiver->Check(this);
    ToggleDeselectSprite(false);
    // The task sets isRightTool, so another painter tool can be picked up without its pointers
    // coming on.
    if (isRightTool && isPainter && penTarget) penTarget->ToggleInteract(true);
}

void S_MakeupTool::OnDeselectTool() {
    ToggleDeselectSprite(true);
    if (isRightTool && isPainter && penTarget) penTarget->ToggleInteract(false);
}

void S_MakeupTool::ToggleDeselectSprite(bool isOn) {
    if (useSprite && deselectSprite) deselectSprite->gameObject()->SetActive(isOn);
}

void S_MakeupTool::ToggleInteractable(bool isOn) {
    if (isOn)
        Lock();
    else
        Unlock();
}

void S_MakeupTool::MoveToSlot(engine::Transform* slot) {
    Deselect();
    CancelVisualEffect();
    // Hidden after Deselect, because OnDeselectTool shows this sprite when the deselect event
    // runs.
    ToggleDeselectSprite(false);
    if (useSprite) SwitchSprite(selectSprite);
    canMove = false;
    if (!slot) return;
    // With the slot as parent, local zero is the slot's own position and rotation, so the tool
    // settles on it. A null slot has already returned, leaving the tool deselected and with
    // canMove off.
    transform()->SetParent(slot, true);
    engine::Tweens::DOLocalMove(transform(), engine::Vector3::zero(), 0.3f);
    engine::Tweens::DOLocalRotate(transform(), engine::Vector3::zero(), 0.3f);
    engine::Tweens::DOScale(transform(), 1.0f, 0.3f);
}

// ---- S_CheckToolReceiver ----

void S_CheckToolReceiver::Check(S_MakeupTool* item) {
    // receivedTool remembers the last wrong tool, so picking wrong tools A, A, B, A asks for anger
    // three times. Picking the right tool doesn't clear it.
    if (!item || item == rightTool.get() || item == receivedTool.get()) return;
    receivedTool = item;
    if (emotionController) emotionController->ToggleReaction(TypeEmote::ANGRY);
}

// ---- S_MakeupTask ----

void S_MakeupTask::Activate() {
    MoravellTask::Activate();
    if (toolChecker) toolChecker->SetTool(taskTool.get());
    if (taskTool) taskTool->ToggleIsRightTool(true);
    engine::Ref<S_MakeupTask> self = this;
    // listening_ keeps a repeated Activate from adding a second deselect handler.
    if (checkCompleteOnUpdate && taskTool && !listening_) {
        deselectToken_ = taskTool->OnDeselect.Add([self] {
            if (self) self->CheckComplete();
        });
        listening_ = true;
    }
    if (isToggleOnActivate) ToggleObjects(true);
    if (isSlot && maskSlot) {
        maskSlot->IsActive = true;
        slotToken_ = maskSlot->OnItemSlotted.Add([self] {
            if (self) self->Complete();
        });
    }
    if (isAcne)
        for (auto& acne : arrAcnes)
            if (acne) acne->IsActive = true;
}

bool S_MakeupTask::IsAcneAllCompleted() const {
    return std::all_of(arrAcnes.begin(), arrAcnes.end(), [this](const engine::Ref<S_AcneReceiver>& a) {
        // The match is exact: a pimple already CREAMED fails a check for NEEDLED. Null entries
        // pass, and an empty list counts as complete.
        return !a || a->status == statusToCheck;
    });
}

void S_MakeupTask::CheckComplete() {
    if (!checkCompleteOnUpdate) return;
    if (isAcne) {
        if (IsAcneAllCompleted()) Complete();
        return;
    }
    if (changeCounter && changeCounter->Ratio() >= completeThreshHold) Complete();
}

void S_MakeupTask::DoComplete() {
    if (listening_ && taskTool) taskTool->OnDeselect.Remove(deselectToken_);
    listening_ = false;
    if (taskTool) taskTool->ToggleIsRightTool(false);
    ToggleObjects(false);
    if (isSlot && maskSlot) {
        maskSlot->IsActive = false;
        maskSlot->OnItemSlotted.Remove(slotToken_);
    }
    if (isAcne)
        for (auto& acne : arrAcnes)
            if (acne) acne->IsActive = false;
    if (toolChecker && toolChecker->EmotionController())
        toolChecker->EmotionController()->ToggleReaction(TypeEmote::LOVE);
}

void S_MakeupTask::ToggleObjects(bool isOn) {
    if (!hasOnOffObjects) return;
    for (auto& o : arrOnOffObjects)
        if (o) o->SetActive(isOn);
}

// ---- S_AcneReceiver ----

void S_AcneReceiver::Start() {
    DeactivateOnStartIfIdle();
}

void S_AcneReceiver::Overlapped(S_MakeupTool* tool) {
    if (!IsActive || !tool) return;
    auto fade = [](engine::SpriteRenderer* r, float alpha, float seconds) {
        return r ? engine::Tweens::DOFade(r, alpha, seconds).SetEase(engine::Ease::OutQuad)
                 : engine::TweenHandle();
    };
    if (status == AcneStatus::ORIGINAL && tool == needle.get()) {
        // The status moves on before the fades run, so a release during them already counts the
        // pimple, and another touch of the needle is ignored.
        status = AcneStatus::NEEDLED;
        disappearTween_ = fade(arrStatusVisual[0].get(), 0.0f, 1.0f);
        appearTween_ = fade(arrStatusVisual[1].get(), 1.0f, 1.0f);
        if (playSound)
            if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx(munSound);
        return;
    }
    if (status == AcneStatus::NEEDLED && tool == cream.get()) {
        status = AcneStatus::CREAMED;
        // The needled picture may still be fading in; stopping that tween keeps it from working
        // against the fade out started next on the same renderer.
        disappearTween_.Kill();
        appearTween_.Kill();
        disappearTween_ = fade(arrStatusVisual[1].get(), 0.0f, 1.0f);
        engine::Ref<engine::SpriteRenderer> creamed = arrStatusVisual[2];
        appearTween_ = fade(creamed.get(), 1.0f, 1.0f);
        // The cream is fully shown after 1 s and faded out by 1.5 s. The Ref is checked again
        // because the renderer may be gone by then.
        appearTween_.OnComplete([creamed] {
            if (creamed) engine::Tweens::DOFade(creamed.get(), 0.0f, 0.5f);
        });
        if (playSound)
            if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx(creamSound);
    }
}

// ---- S_MaskSlot ----

void S_MaskSlot::Receive(InteractSender* sender) {
    if (!IsActive || isSlotted || !sender || sender != targetMask.get()) return;
    // Set before MoveToSlot, which runs Deselect, so a nested Receive is refused. Receive never
    // clears it, so a mask is taken once.
    isSlotted = true;
    targetMask->MoveToSlot(targetSlot ? targetSlot : transform());
    targetMask->Lock();
    OnItemSlotted.Invoke();
}

}  // namespace Quillo::Moravind
