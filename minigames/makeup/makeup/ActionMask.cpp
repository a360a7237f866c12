/*
 * Takes a mask step from painting to the next level. The scratch card starts empty, and the frame
 * update paints it under the tool until the checker is full. End then fills the card and leads
 * into the pause, directly or through the put-on tween, whose end is bound to ShowUIMask. The same
 * frame update counts the pause down, and PauseOver goes on to NextLevel, directly or through the
 * take-off tween and DoneMask.
 */
#include "minigames/makeup/makeup/ActionMask.h"

#include "engine/core/Engine.h"
#include "engine/paint/ScratchCard.h"
#include "engine/paint/ScratchCardManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/makeup/common/CheckPoints.h"
#include "minigames/makeup/makeup/MakeUpKit.h"
#include "minigames/makeup/makeup/SoundManager.h"
#include "minigames/makeup/makeup/UIControllerMakeUp.h"
#include "minigames/makeup/makeup/UIGameplay.h"

namespace TobiRK::Minigame::MakeUpASMR {

namespace {
void ShowOverlay(bool shown) {
    UIControllerMakeUp* ui = Kit::Ui();
    if (ui && ui->uiGameplay && ui->uiGameplay->objMask) ui->uiGameplay->objMask->SetActive(shown);
}
}  // namespace

void ActionMask::Enter() {
    if (ScratchCardManager) {
        ScratchCardManager->gameObject()->SetActive(true);
        if (engine::ScratchCard* card = ScratchCardManager->Card.get()) {
            if (tranformCheck) card->objectMove = tranformCheck->gameObject();
            // Restore mode makes strokes bring the layer back, so the card has to be emptied first
            // or there would be nothing left to spread.
            card->mode = engine::ScratchMode::Restore;
            card->ClearInstantly();
        }
    }
    ActionBase::Enter();
}

void ActionMask::UpdateInGame() {
    // The countdown stands before the isStartUpdate test, so the pause runs out even while the
    // tool is not being worked.
    if (isStartUI) {
        timeMask -= engine().time().deltaTime;
        if (timeMask <= 0.0f) PauseOver();
    }
    if (!isStartUpdate) return;
    if (checkPoints && checkPoints->isFullDone) {
        StopTouchMove();
        End();
        return;
    }
    engine::ScratchCard* card = ScratchCardManager ? ScratchCardManager->Card.get() : nullptr;
    // The loop sounds only in frames where the player touches and the card reports scratching;
    // lifting the finger or having no card stops it.
    if (isTouch && card && card->IsScratched()) {
        if (SoundManager* sound = Kit::Sound()) sound->PlayLoop("AudioBoiMask");
    } else {
        Kit::StopLoop();
    }
    // The tool moves before the card updates, so the card works from this frame's position.
    MoveMouse();
    if (card) card->UpdateCard(isTouch);
}

void ActionMask::Check() {
    if (!checkPoints) return;
    engine::Vector2 p = WorkPoint();
    checkPoints->CheckFullPoints(p.x, p.y);
}

void ActionMask::End() {
    // ending_ lets the ending run once, so the slide and the pause cannot start a second time.
    if (ending_) return;
    ending_ = true;
    Kit::StopLoop();
    // The whole mask shows at once.
    if (ScratchCardManager && ScratchCardManager->Card) ScratchCardManager->Card->Init();
    if (ObjectUpdate) {
        engine::Vector3 p = ObjectUpdate->position();
        ObjectUpdate->setPosition({p.x, p.y, 0.0f});
        engine::Tweens::DOMoveX(ObjectUpdate.get(), 12.0f, 1.0f).SetDelay(0.5f);
    }
    // The plain form has no put-on tween whose end could start the pause, so it starts here.
    if (!withTweens) {
        ShowUIMask();
        return;
    }
    // The take-off object is only made active here; its tween is restarted in PauseOver.
    if (maskDoTweenOut) maskDoTweenOut->gameObject()->SetActive(true);
    if (maskDoTweenIn) {
        maskDoTweenIn->gameObject()->SetActive(true);
        maskDoTweenIn->DORestart();
    }
}

void ActionMask::ShowUIMask() {
    if (SoundManager* sound = Kit::Sound()) sound->PlayOneShot("AudioAmThuGian");
    isStartUI = true;
    timeMask = kPauseSeconds;
    ShowOverlay(true);
    for (auto& off : objOff)
        if (off) off->SetActive(false);
}

void ActionMask::PauseOver() {
    // Cleared first because timeMask stays at or below zero: with the flag still set, the next
    // frame would end the pause again.
    isStartUI = false;
    Kit::StopLoop();
    ShowOverlay(false);
    if (!withTweens) {
        NextLevel();
        return;
    }
    // Without a take-off tween nothing would call DoneMask later, so it is called at once and the
    // step still advances.
    if (maskDoTweenOut)
        maskDoTweenOut->DORestart();
    else
        DoneMask();
}

void ActionMask::DoneMask() {
    NextLevel();
    if (maskDoTweenOut) maskDoTweenOut->gameObject()->SetActive(false);
}

// Gives the finished look without playing the step: it hides the same objects as ShowUIMask, with
// no sound, overlay or countdown.
void ActionMask::EndAction() {
    for (auto& off : objOff)
        if (off) off->SetActive(false);
}

void EventAnimMask::AnimEnd() {
    // isMaskOnly decides which of the two references is used; the other one is ignored even if it
    // is set.
    if (isMaskOnly) {
        if (actionMaskOnly) actionMaskOnly->StartTouchMove();
    } else if (actionMask) {
        actionMask->StartTouchMove();
    }
}

void EventAnimMask::EndAnim() {
    AnimEnd();
}

void EventAnimMask::TiengNguay() {
    if (SoundManager* sound = Kit::Sound()) sound->PlayOneShot("AudioNguay");
}

}  // namespace TobiRK::Minigame::MakeUpASMR
