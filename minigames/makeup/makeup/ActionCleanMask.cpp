/*
 * Drives a wiping step in which the tool erases a scratch-off card along its path. StartTouchMove
 * has to come first, since it ties the card to the tool's contact point and selects erase mode.
 * UpdateInGame then moves the tool, updates the card and polls the checker's done flag; once that
 * is up, End slides the tool out and the level advances.
 */
#include "minigames/makeup/makeup/ActionCleanMask.h"

#include "engine/paint/ScratchCard.h"
#include "engine/paint/ScratchCardManager.h"
#include "engine/scene/SceneObject.h"
#include "minigames/makeup/common/CheckPoints.h"
#include "minigames/makeup/makeup/MakeUpKit.h"
#include "minigames/makeup/makeup/SoundManager.h"

namespace TobiRK::Minigame::MakeUpASMR {

void ActionCleanMask::StartTouchMove() {
    ActionBase::StartTouchMove();
    engine::ScratchCard* card = ScratchCardManager ? ScratchCardManager->Card.get() : nullptr;
    if (!card) return;
    if (tranformCheck) card->objectMove = tranformCheck->gameObject();
    card->mode = engine::ScratchMode::Erase;
    // The holder shows the mask's own texture while it is wiped.
    if (ScratchCardManager->material) ScratchCardManager->SetMaterialTexture(card->coverTexture());
}

void ActionCleanMask::UpdateInGame() {
    if (!isStartUpdate) return;
    // Tested first, so a finished step neither moves the tool nor updates the card again in this
    // call.
    if (checkPoints && checkPoints->isFullDone) {
        StopTouchMove();
        End();
        return;
    }
    engine::ScratchCard* card = ScratchCardManager ? ScratchCardManager->Card.get() : nullptr;
    if (isTouch && card && card->IsScratched()) {
        if (SoundManager* sound = Kit::Sound()) sound->PlayLoop("AudioXoaMask");
    } else {
        Kit::StopLoop();
    }
    MoveMouse();
    if (card) card->UpdateCard(isTouch);
}

void ActionCleanMask::Check() {
    if (!checkPoints) return;
    engine::Vector2 p = WorkPoint();
    checkPoints->CheckFullPoints(p.x, p.y);
}

void ActionCleanMask::End() {
    // ending_ is not lowered again in this class, so a repeated End cannot advance the level
    // twice.
    if (ending_) return;
    ending_ = true;
    SlideOutAndAdvance();
}

void ActionCleanMask::EndAction() {
    if (ScratchCardManager) ScratchCardManager->gameObject()->SetActive(false);
}

}  // namespace TobiRK::Minigame::MakeUpASMR
