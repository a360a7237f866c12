/*
 * Runs a cutting or shaving step over one scratch-off card. The scissors' intro event opens the
 * step for touch, after which UpdateInGame moves the blade, updates the card and switches the
 * effects to match. When the checker reports all spots done, End stops the effects and slides the
 * tool out.
 */
#include "minigames/makeup/makeup/ActionCutHair.h"

#include "engine/anim/Animator.h"
#include "engine/paint/ScratchCard.h"
#include "engine/paint/ScratchCardManager.h"
#include "engine/scene/SceneObject.h"
#include "minigames/makeup/common/CheckPoints.h"
#include "minigames/makeup/makeup/MakeUpKit.h"
#include "minigames/makeup/makeup/SoundManager.h"

namespace TobiRK::Minigame::MakeUpASMR {

void ScissorHair::StartAnim() {
    if (actionCutHair) actionCutHair->StartTouchMove();
}

void ActionCutHair::Enter() {
    // The card gets the blade's contact point before the base entry runs, so whatever that entry
    // starts finds it already set.
    if (ScratchCardManager && ScratchCardManager->Card && tranformCheck)
        ScratchCardManager->Card->objectMove = tranformCheck->gameObject();
    ActionBase::Enter();
}

// Switches effect, animation and sound together. Scissors are animated only while they cut, so
// lifting the pointer freezes them in their current pose; a SHAVE step's animator is left alone.
void ActionCutHair::Working(bool on) {
    if (fxCutHair) fxCutHair->SetActive(on);
    if (typeCut == TypeCut::HAIR && cachedAnimator) cachedAnimator->setEnabled(on);
    SoundManager* sound = Kit::Sound();
    if (!on) {
        Kit::StopLoop();
        return;
    }
    if (sound) sound->PlayLoop(typeCut == TypeCut::HAIR ? "AudioKeoCut" : "AudioCaoRau");
}

void ActionCutHair::UpdateInGame() {
    if (!isStartUpdate) return;
    // The blade moves and cuts before the spots are counted.
    MoveMouse();
    engine::ScratchCard* card = ScratchCardManager ? ScratchCardManager->Card.get() : nullptr;
    if (card) card->UpdateCard(isTouch);
    if (checkPoints && checkPoints->isFullDone) {
        StopTouchMove();
        End();
        return;
    }
    // Holding the pointer is not enough: the card must also report scratching, so a blade held
    // over nothing stays still and silent.
    Working(isTouch && card && card->IsScratched());
}

void ActionCutHair::Check() {
    if (!checkPoints) return;
    engine::Vector2 p = WorkPoint();
    checkPoints->CheckFullPoints(p.x, p.y);
}

void ActionCutHair::End() {
    if (ending_) return;
    ending_ = true;
    if (fxCutHair) fxCutHair->SetActive(false);
    if (typeCut == TypeCut::HAIR) {
        Kit::Compliment();
        if (cachedAnimator) cachedAnimator->setEnabled(false);
    }
    SlideOutAndAdvance();
}

void ActionCutHair::EndAction() {
    if (ScratchCardManager) ScratchCardManager->gameObject()->SetActive(false);
}

}  // namespace TobiRK::Minigame::MakeUpASMR
