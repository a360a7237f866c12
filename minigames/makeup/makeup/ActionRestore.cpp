/*
 * Repaints worn layers by erasing the scratch-card masks over them. ActionRestore handles one mask
 * and leaves its frame work to ActionClean, while ActionMultiRestore runs its own frame loop over
 * a list of masks. Both point a card's objectMove at the object of tranformCheck, so the mask is
 * erased where the tool works. Both finish through End, which clears the masks at once and slides
 * the tool out.
 */
#include "minigames/makeup/makeup/ActionRestore.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/paint/ScratchCard.h"
#include "engine/paint/ScratchCardManager.h"
#include "engine/scene/SceneObject.h"
#include "minigames/makeup/common/CheckPoints.h"
#include "minigames/makeup/makeup/LevelController.h"
#include "minigames/makeup/makeup/MakeUpKit.h"
#include "minigames/makeup/makeup/PlayerData.h"
#include "minigames/makeup/makeup/SoundManager.h"

namespace TobiRK::Minigame::MakeUpASMR {

const char* RestoreLoop(TypeReStore type) {
    switch (type) {
        case TypeReStore::HIGHLIGHT:
            return "AudioDanhPhan";
        case TypeReStore::EYEBROW:
            return "AudioDanhMi";
        case TypeReStore::LIP:
            return "AudioSonMoi";
        case TypeReStore::COMP:
            return "AudioChaiToc";
        case TypeReStore::LASH:
            return "AudioMascara";
        case TypeReStore::EYESHADOW:
            return "AudioMatNuoc";
    }
    // Reached with a value outside the enumerators; such a brush gets the lip loop instead of no
    // name at all.
    return "AudioSonMoi";
}

void AnimCheckRestore::AnimEnd() {
    if (actionRestore) actionRestore->StartTouchMove();
}

void ActionRestore::Enter() {
    switch (currentPhase) {
        case ActionPhase::Final:
            ExecuteFinal();
            break;
        case ActionPhase::UIChoose:
            ExecuteUIChoose();
            // The phase moves on once the option is offered, so a later Enter takes the Final
            // branch.
            currentPhase = ActionPhase::Final;
            break;
        case ActionPhase::Normal:
            ActionBase::Enter();
            ExecuteNormalEnter();
            break;
    }
}

void ActionRestore::ExecuteNormalEnter() {
    if (ScratchCardManager && ScratchCardManager->Card && tranformCheck)
        ScratchCardManager->Card->objectMove = tranformCheck->gameObject();
}

void ActionRestore::ExecuteUIChoose() {
    EnterUIChoose();
}

void ActionRestore::ExecuteFinal() {
    EnterFinal();
}

void ActionRestore::SetUpUIChoose() {
    OfferOption(true);
}

void ActionRestore::UpdateInGame() {
    LevelController* level = Level();
    // Read before the base update, so that the mask is still bound on a resume frame even if that
    // call clears the flag.
    bool taking = level && level->isStopUI;
    ActionClean::UpdateInGame();
    if (taking) ExecuteNormalEnter();
}

void ActionRestore::PlayWorkLoop() {
    if (SoundManager* sound = Kit::Sound()) sound->PlayLoop(RestoreLoop(typeRestore));
}

void ActionRestore::HideDirt() {
    // The whole layer shows.
    if (ScratchCardManager && ScratchCardManager->Card) ScratchCardManager->Card->ClearInstantly();
}

void ActionRestore::End() {
    // Without this guard a second call would draw for a compliment and start the slide-out again.
    if (ending_) return;
    ending_ = true;
    HideDirt();
    // A draw of 0.35 earns a compliment, one of 0.8 does not.
    if (engine().random().Range(0.0f, 1.0f) <= 0.6f) Kit::Compliment();
    SlideOutAndAdvance();
}

// One scratched mask is enough to keep the brush loop playing. Empty holders and missing cards are
// skipped, so a list without a usable card gives false and silence.
bool ActionMultiRestore::CheckIsScratched() const {
    for (const auto& holder : scratchCardManagers)
        if (holder && holder->Card && holder->Card->IsScratched()) return true;
    return false;
}

void ActionMultiRestore::ClearAllCards() {
    for (auto& holder : scratchCardManagers)
        if (holder && holder->Card) holder->Card->ClearInstantly();
}

void ActionMultiRestore::ExecuteNormalEnter() {
    for (auto& holder : scratchCardManagers)
        if (holder && holder->Card && tranformCheck) holder->Card->objectMove = tranformCheck->gameObject();
}

void ActionMultiRestore::Enter() {
    // The camera move and the tool's intro come first, whatever the phase.
    ActionBase::Enter();
    // This switch leaves currentPhase as it is, unlike ActionRestore::Enter, which moves UIChoose
    // on to Final.
    switch (currentPhase) {
        case ActionPhase::Normal:
            ExecuteNormalEnter();
            break;
        case ActionPhase::UIChoose:
            ExecuteUIChoose();
            break;
        case ActionPhase::Final:
            ExecuteFinal();
            break;
    }
}

void ActionMultiRestore::UpdateInGame() {
    LevelController* level = Level();
    // The resume is handled ahead of the isStartUpdate test, so it works before the tool has
    // started. The choice is stored under the current sttChoose before that index rises: with
    // sttChoose at 2 it goes to 2, and the index then becomes 3. Clearing isStopUI keeps the block
    // from running again next frame.
    if (level && level->isStopUI) {
        if (PlayerData* data = PlayerData::Ins()) data->SetNumChooseNow(level->sttChoose, level->numChoose);
        isDoneAction = true;
        level->isWatchVideo = true;
        level->isStopUI = false;
        ExecuteNormalEnter();
        level->sttChoose += 1;
    }
    if (!isStartUpdate) return;
    if (checkPoints && checkPoints->isFullDone) {
        StopTouchMove();
        End();
        return;
    }
    if (isTouch && CheckIsScratched())
        PlayWorkLoop();
    else
        Kit::StopLoop();
    // The tool moves first, so the cards below update after this frame's movement. They are also
    // called while isTouch is false, which tells them of a release.
    MoveMouse();
    for (auto& holder : scratchCardManagers)
        if (holder && holder->Card) holder->Card->UpdateCard(isTouch);
}

void ActionMultiRestore::End() {
    if (ending_) return;
    ending_ = true;
    ClearAllCards();
    if (engine().random().Range(0.0f, 1.0f) <= 0.6f) Kit::Compliment();
    SlideOutAndAdvance();
}

void ActionMultiRestore::EndAction() {
    // Clears the masks here too, so the layers show when the step is closed without End; ending_
    // stays untouched.
    ClearAllCards();
}

}  // namespace TobiRK::Minigame::MakeUpASMR
