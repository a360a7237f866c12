/*
 * Runs the eye-drop step as a chain of tweens and timers. Check hands the tool's position to
 * EyeChecks, which claims one eye, stops the touch movement and docks the dropper. PlayDrop then
 * schedules the landing, which fades the redness, and the end of the drop, which gives the tool
 * back to the player. When the last drop has landed, UpdateInGame sees isFullDone and ends the
 * step.
 */
#include "minigames/makeup/makeup/ActionEyeDrop.h"

#include "core/utilities/tutorial/UITut.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/makeup/common/CheckPoints.h"
#include "minigames/makeup/makeup/MakeUpKit.h"
#include "minigames/makeup/makeup/SoundManager.h"
#include "minigames/makeup/makeup/UIControllerMakeUp.h"

namespace TobiRK::Minigame::MakeUpASMR {

void EyeChecks::Awake() {
    isCheckDone.assign(pointsCheck.size(), false);
}

void EyeChecks::CheckObject(float x, float y) {
    int eye = TakeFirstWithinReach(x, y, pointsCheck, isCheckDone, distanceCheck);
    if (eye < 0) return;
    auto i = static_cast<size_t>(eye);
    // Counts the eye when it is claimed, not when its drop lands. With two eyes the first landing
    // finds 1 and goes on; the second finds 2 and CheckDone finishes the step.
    ++intCheck;
    numCheckNow = eye;
    ActionEyeDrop* step = actionEyeDrop.get();
    if (!step) return;
    step->StopTouchMove();
    engine::Ref<EyeChecks> self(this);
    auto drop = [self] {
        if (!self) return;
        // The value flips with each drop (true, false, true), so the animator sees a change every
        // time and needs no reset in between.
        self->isDropFirst = !self->isDropFirst;
        ActionEyeDrop* s = self->actionEyeDrop.get();
        if (!s) return;
        if (s->cachedAnimator) s->cachedAnimator->SetBool("isDrop", self->isDropFirst);
        if (s->ObjectUpdate)
            if (auto* events = s->ObjectUpdate->gameObject()->GetComponent<EventAnimEyes>())
                events->PlayDrop();
    };
    // With no tool or no docking place for this eye, the drop falls from where the dropper is, so
    // the claimed eye still gets treated.
    if (!step->ObjectUpdate || i >= posMove.size() || !posMove[i]) {
        drop();
        return;
    }
    engine::Tweens::DOMove(step->ObjectUpdate.get(), posMove[i]->position(), 1.0f).OnComplete(drop);
}

void EyeChecks::CheckDone() {
    // eyesRed may be shorter than pointsCheck: an eye without a sprite skips the fade, but the
    // completion test below still runs.
    if (numCheckNow >= 0 && numCheckNow < static_cast<int>(eyesRed.size())) {
        engine::Ref<engine::SpriteRenderer> red = eyesRed[static_cast<size_t>(numCheckNow)];
        if (red)
            engine::Tweens::DOFade(red.get(), 0.0f, 0.5f).OnComplete([red] {
                if (red) red->gameObject()->SetActive(false);
            });
    }
    if (intCheck == static_cast<int>(pointsCheck.size())) isFullDone = true;
}

void EyeChecks::EndAction() {
    for (auto& red : eyesRed)
        if (red) red->gameObject()->SetActive(false);
}

void ActionEyeDrop::EnterUIChoose() {
    ActionClean::EnterUIChoose();
    UIControllerMakeUp* ui = Kit::Ui();
    if (ui && ui->uiTut) ui->uiTut->Close();
}

void ActionEyeDrop::UpdateInGame() {
    // Has to come before the isStartUpdate test: taking the option is what starts the step, so
    // behind that test it would not be reached.
    TakeChosenOption();
    if (!isStartUpdate) return;
    if (eyeChecks && eyeChecks->isFullDone) {
        StopTouchMove();
        End();
        return;
    }
    MoveMouse();
}

void ActionEyeDrop::Check() {
    if (!eyeChecks) return;
    engine::Vector2 p = WorkPoint();
    eyeChecks->CheckObject(p.x, p.y);
}

void ActionEyeDrop::End() {
    SlideOutAndAdvance(false);
}

// There is no mask holder to hide here; the finished look is the red sprites switched off at once,
// without a fade.
void ActionEyeDrop::HideDirt() {
    if (eyeChecks) eyeChecks->EndAction();
}

void EventAnimEyes::PlayDrop() {
    engine::Ref<EventAnimEyes> self(this);
    if (actionEyeDrop && actionEyeDrop->ObjectUpdate)
        engine::Tweens::DOPunchScale(actionEyeDrop->ObjectUpdate.get(), {-0.1f, 0.1f, 0.0f}, dropSeconds, 4);
    // The drop lands halfway through: with dropSeconds at 0.6 the eye is treated at 0.3 s and the
    // tool is released at 0.6 s. The landing thus settles the count before the player can move on
    // to another eye.
    engine::Tween::DelayedCall(
        dropSeconds * 0.5f,
        [self] {
            if (self) self->EventCheckEye();
        },
        false);
    engine::Tween::DelayedCall(
        dropSeconds,
        [self] {
            if (self) self->AnimDropEnd();
        },
        false);
}

void EventAnimEyes::AnimOpenEnd() {
    if (actionEyeDrop) actionEyeDrop->StartTouchMove();
}

void EventAnimEyes::AnimDropEnd() {
    if (actionEyeDrop) actionEyeDrop->StartTouchMove();
}

void EventAnimEyes::BatNap() {
    if (SoundManager* sound = Kit::Sound()) sound->PlayOneShot("AudioBatNap");
}

void EventAnimEyes::EventCheckEye() {
    if (SoundManager* sound = Kit::Sound()) sound->PlaySoundNhoMat();
    if (eyeChecks) eyeChecks->CheckDone();
}

}  // namespace TobiRK::Minigame::MakeUpASMR
