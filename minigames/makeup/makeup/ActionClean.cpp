/*
 * Runs a cleaning step in which the tool scratches a mask while check points measure progress. The
 * step can instead start as an offer: the player takes the option, which TakeChosenOption notices
 * in the update and turns into normal play, or presses Next and skips it. Either way the answer is
 * stored under the level's sttChoose, which then moves on by one. EndAction reads such an answer
 * back to restore the result without play.
 */
#include "minigames/makeup/makeup/ActionClean.h"

#include "engine/paint/ScratchCard.h"
#include "engine/paint/ScratchCardManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/makeup/common/CheckPoints.h"
#include "minigames/makeup/makeup/ItemChoose.h"
#include "minigames/makeup/makeup/LevelController.h"
#include "minigames/makeup/makeup/MakeUpKit.h"
#include "minigames/makeup/makeup/PlayerData.h"
#include "minigames/makeup/makeup/SoundManager.h"
#include "minigames/makeup/makeup/UIControllerMakeUp.h"
#include "minigames/makeup/makeup/UIGameplay.h"

namespace TobiRK::Minigame::MakeUpASMR {

// Dragging starts here, once the animation is over, so the spring-back point is where the
// animation left the tool.
void CheckAnimClean::AnimEnd() {
    if (actionClean) actionClean->StartTouchMove();
}

void CheckAnimClean::NhoGiot() {
    Drip();
}

void CheckAnimClean::Drip() {
    if (SoundManager* sound = Kit::Sound()) sound->PlayOneShot("AudioNhoGiot");
    Kit::Vibrate(35);
}

void ActionClean::HideDirt() {
    if (ScratchCardManager) ScratchCardManager->gameObject()->SetActive(false);
}

void ActionClean::Enter() {
    // The card follows the working point, so scratches appear where the progress is checked. This
    // is set in every phase, since an offer can turn into play later.
    if (ScratchCardManager && ScratchCardManager->Card && tranformCheck)
        ScratchCardManager->Card->objectMove = tranformCheck->gameObject();
    switch (currentPhase) {
        case ActionPhase::Final:
            EnterFinal();
            break;
        case ActionPhase::UIChoose:
            EnterUIChoose();
            // The offer is made once under this phase; the next Enter of the same step goes to
            // EnterFinal.
            currentPhase = ActionPhase::Final;
            break;
        case ActionPhase::Normal:
            ActionBase::Enter();
            break;
    }
}

void ActionClean::EnterUIChoose() {
    // An earlier skip leaves both flags set. Without the reset, a repeated offer would ignore Next
    // and NextLevel would return at once.
    isDoneAction = false;
    isNextLevel = false;
    if (LevelController* level = Level()) level->numChoose = 1;
    SetUpUIChoose();
}

void ActionClean::SetUpUIChoose() {
    OfferOption(false);
}

// With true the Next button's action is replaced, with false this one is added beside those
// already there. Only one option is shown, in slot 0.
void ActionClean::OfferOption(bool replaceNextActions) {
    UIControllerMakeUp* ui = Kit::Ui();
    UIGameplay* panel = ui ? ui->uiGameplay.get() : nullptr;
    if (!panel) return;
    panel->ShowChoices(1, true);
    if (ItemChoose* option = panel->Option(0)) option->Init(spriteUIs, isVideo, numScale, 0);
    engine::Ref<ActionClean> self(this);
    auto next = [self] {
        if (self) self->OnClickBtnNext();
    };
    if (replaceNextActions)
        panel->SetNextAction(next);
    else
        panel->AddNextAction(next);
}

void ActionClean::EnterFinal() {
    LevelController* level = Level();
    // An option not taken yet is offered again. Once isWatchVideo is set, the stored choice
    // becomes 0 and the level goes on.
    if (!level || !level->isWatchVideo) {
        EnterUIChoose();
        return;
    }
    if (PlayerData* data = PlayerData::Ins()) data->SetNumChooseNow(level->sttChoose, 0);
    level->NextEnter();
}

// Polled from the update: isStopUI signals a choice and is cleared here, so each signal is handled
// once. Setting isDoneAction makes a late press of Next do nothing.
void ActionClean::TakeChosenOption() {
    LevelController* level = Level();
    if (!level || !level->isStopUI) return;
    if (PlayerData* data = PlayerData::Ins()) data->SetNumChooseNow(level->sttChoose, level->numChoose);
    isDoneAction = true;
    level->isWatchVideo = true;
    level->isStopUI = false;
    ActionBase::Enter();
    // Comes after the store, because the slot must be the one this offer used: with sttChoose 2
    // the choice goes to slot 2 and the next offer uses 3.
    level->sttChoose += 1;
}

void ActionClean::UpdateInGame() {
    // Must come before the drag test, since dragging is still off while the offer is on screen.
    TakeChosenOption();
    if (!isStartUpdate) return;
    engine::ScratchCard* card = ScratchCardManager ? ScratchCardManager->Card.get() : nullptr;
    if (checkPoints && checkPoints->isFullDone) {
        // The frame that finishes still drags the tool and scratches.
        StopTouchMove();
        End();
    } else if (isTouch && card && card->IsScratched()) {
        PlayWorkLoop();
    } else {
        Kit::StopLoop();
    }
    MoveMouse();
    // Runs after MoveMouse so that the card sees this frame's tool position and touch state.
    if (card) card->UpdateCard(isTouch);
}

void ActionClean::PlayWorkLoop() {
    if (SoundManager* sound = Kit::Sound()) sound->PlaySoundClean(typeActionClean);
}

void ActionClean::Check() {
    if (!checkPoints) return;
    engine::Vector2 p = WorkPoint();
    checkPoints->CheckFullPoints(p.x, p.y);
}

void ActionClean::End() {
    // Keeps the compliment from playing twice; the slide has its own guard in the base.
    if (ending_) return;
    ending_ = true;
    HideDirt();
    if (typeActionClean == TypeActionClean::CHE_KHUYET_DIEM) Kit::Compliment();
    SlideOutAndAdvance();
}

void ActionClean::OnClickBtnNext() {
    if (isDoneAction) return;
    isDoneAction = true;
    UIControllerMakeUp* ui = Kit::Ui();
    if (ui && ui->uiGameplay) ui->uiGameplay->HidePanel();
    if (SoundManager* sound = Kit::Sound()) sound->PlaySoundButton();
    if (LevelController* level = Level()) {
        if (PlayerData* data = PlayerData::Ins()) data->SetNumChooseNow(level->sttChoose, level->numChoose);
        // A skip uses up its slot as a taken option does, so later offers keep their numbers.
        level->sttChoose += 1;
    }
    NextLevel();
}

void ActionClean::EndAction() {
    LevelController* level = Level();
    // A step without a video option has no stored answer, so the dirt just goes and sttChoose
    // stays put.
    if (!isVideo) {
        HideDirt();
        return;
    }
    PlayerData* data = PlayerData::Ins();
    // A stored 0 means the option was taken, so the dirt is hidden and isWatchVideo is set again.
    // Without data the value is 1, which leaves the dirt; sttChoose advances in both cases.
    int stored = data && level ? data->GetNumChooseNow(level->sttChoose) : 1;
    if (stored == 0) {
        HideDirt();
        if (level) level->isWatchVideo = true;
    }
    if (level) level->sttChoose += 1;
}

}  // namespace TobiRK::Minigame::MakeUpASMR
