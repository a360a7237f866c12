/*
 * Cleans several scratch cards with one tool as a single step. Enter ties the cards to the same
 * tool object, and the frame update moves it, then updates the cards, with sound and particles
 * running while a touch scratches at least one. One checker decides when the whole step is full;
 * the cards are then hidden together and the tool slides out.
 */
#include "minigames/makeup/makeup/ActionMultiClean.h"

#include "engine/paint/ScratchCard.h"
#include "engine/paint/ScratchCardManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/makeup/common/CheckPoints.h"
#include "minigames/makeup/makeup/LevelController.h"
#include "minigames/makeup/makeup/MakeUpKit.h"
#include "minigames/makeup/makeup/PlayerData.h"
#include "minigames/makeup/makeup/SoundManager.h"

namespace TobiRK::Minigame::MakeUpASMR {

void CheckAnimMultiClean::AnimEnd() {
    if (actionMultiClean) actionMultiClean->StartTouchMove();
}

void CheckAnimMultiClean::NhoGiot() {
    CheckAnimClean::Drip();
}

void ActionMultiClean::HideAll() {
    for (auto& holder : scratchCardManagers)
        if (holder) holder->gameObject()->SetActive(false);
}

void ActionMultiClean::SetFx(bool on) {
    // The frame update calls this repeatedly, so only a change of state reaches the particles;
    // otherwise Play would be called again in every scratching frame.
    if (!isHaveFx || !fxCutHair || on == isPlayFx) return;
    isPlayFx = on;
    if (on)
        fxCutHair->Play();
    else
        fxCutHair->Stop();
}

bool ActionMultiClean::AnyScratched() const {
    for (auto& holder : scratchCardManagers)
        if (holder && holder->Card && holder->Card->IsScratched()) return true;
    return false;
}

void ActionMultiClean::Enter() {
    // The cards get their tool before the base Enter runs, so they are tied to it when the step
    // starts.
    for (auto& holder : scratchCardManagers)
        if (holder && holder->Card && tranformCheck) holder->Card->objectMove = tranformCheck->gameObject();
    ActionClean::Enter();
}

void ActionMultiClean::UpdateInGame() {
    TakeChosenOption();
    if (!isStartUpdate) return;
    if (checkPoints && checkPoints->isFullDone) {
        StopTouchMove();
        SetFx(false);
        // This branch does not return, so ending_ keeps the compliment and the slide to a single
        // run if the full state is seen again.
        if (!ending_) {
            ending_ = true;
            HideAll();
            if (typeActionClean == TypeActionClean::CHE_KHUYET_DIEM) Kit::Compliment();
            SlideOutAndAdvance();
        }
    } else if (isTouch && AnyScratched()) {
        if (SoundManager* sound = Kit::Sound()) sound->PlaySoundClean(typeActionClean);
        SetFx(true);
    } else {
        Kit::StopLoop();
        SetFx(false);
    }
    MoveMouse();
    for (auto& holder : scratchCardManagers)
        if (holder && holder->Card) holder->Card->UpdateCard(isTouch);
}

void ActionMultiClean::EndAction() {
    LevelController* level = Level();
    // A step without a video is simply shown finished and leaves sttChoose alone.
    if (!isVideo) {
        HideAll();
        return;
    }
    PlayerData* data = PlayerData::Ins();
    // The stored choice for this video step is read at sttChoose; only the value 0 hides the cards
    // and sets isWatchVideo, and other values leave the cards as they are.
    if (data && level && data->GetNumChooseNow(level->sttChoose) == 0) {
        HideAll();
        level->isWatchVideo = true;
    }
    // Moves on whatever the choice was, so the next video step reads its own entry: a step that
    // reads entry 2 leaves 3 behind.
    if (level) level->sttChoose += 1;
}

}  // namespace TobiRK::Minigame::MakeUpASMR
