/*
 * Runs a level as a sequence counted by numNow: 0 is the conversation, 1 to the step count are the
 * steps, and the next number is the end action. Enter restores the saved position and hands over
 * to NextEnter, which advances, saves and starts whatever comes next. UpdateInGame then drives the
 * current step each time it is called.
 */
#include "minigames/makeup/makeup/LevelController.h"

#include "core/ui/UiController.h"
#include "core/utilities/tutorial/UITut.h"
#include "engine/paint/ScratchCard.h"
#include "engine/paint/ScratchCardManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/makeup/makeup/ActionBase.h"
#include "minigames/makeup/makeup/EndAction.h"
#include "minigames/makeup/makeup/EyeAnim.h"
#include "minigames/makeup/makeup/LevelConversation.h"
#include "minigames/makeup/makeup/MakeUpKit.h"
#include "minigames/makeup/makeup/MakeUpManager.h"
#include "minigames/makeup/makeup/PlayerData.h"
#include "minigames/makeup/makeup/SoundManager.h"
#include "minigames/makeup/makeup/UIControllerMakeUp.h"
#include "minigames/makeup/makeup/UIConversation.h"

namespace TobiRK::Minigame::MakeUpASMR {

void LevelConversation::Enter() {
    if (!isHaveWorm) return;
    if (SoundManager* sound = Kit::Sound()) sound->PlayBGWorm();
}

void LevelController::Start() {
    if (Pelican::UI::UiController* ui = Pelican::UI::UiController::Current()) ui->OpenLoading(false);
}

// Resumes at the saved number. Earlier steps are ended first, then numNow is lowered by one
// because NextEnter raises it again: a saved 3 ends steps 1 and 2, becomes 2, and step 3 is
// entered. Without player data the level starts at 0.
void LevelController::Enter() {
    sttChoose = 0;
    for (auto& holder : scratchCardManagers)
        if (holder && holder->Card) holder->Card->Init();
    isWatchVideo = false;
    isZoomOut = true;
    if (MakeUpManager* manager = MakeUpManager::Ins()) {
        if (engine::Camera* camera = manager->mainCamera.get()) {
            camera->transform()->setPosition({0.0f, -1.8f, -10.0f});
            camera->orthographicSize = 10.0f;
        }
    }
    PlayerData* data = PlayerData::Ins();
    numNow = data ? data->GetNumNow() : 0;
    EndActionSteps(numNow);
    numNow -= 1;
    NextEnter();
}

void LevelController::NextEnter() {
    numNow += 1;
    // Saved before the step is entered, so a resumed level starts this step again.
    if (PlayerData* data = PlayerData::Ins()) data->SetNumNow(numNow);
    UIControllerMakeUp* ui = Kit::Ui();
    if (numNow == 0) {
        if (ui && ui->uiConversation) ui->uiConversation->Show(true, true);
        return;
    }
    if (ui && ui->uiTut) {
        // Steps 1 to 4 of this look map to tutorial pages 0 to 3; elsewhere the tutorial is
        // closed.
        if (numNow >= 1 && numNow <= 4 && typeLevel == TypeLevel::LOOK_31)
            ui->uiTut->Init(numNow - 1);
        else
            ui->uiTut->Close();
    }
    ExecuteCurrentStep();
}

// With 5 steps, numNow 1 to 5 picks entries 0 to 4 and 6 runs the end action; higher values do
// nothing.
void LevelController::ExecuteCurrentStep() {
    int index = numNow - 1;
    int count = static_cast<int>(levelSteps.size());
    if (index >= 0 && index < count) {
        if (ActionBase* step = levelSteps[static_cast<size_t>(index)].get()) step->Enter();
    } else if (index == count && endAction) {
        endAction->Enter();
    }
}

// Ends the steps before currentStep, not that step itself, so 0 and 1 end nothing. The break
// covers a saved number beyond the list.
void LevelController::EndActionSteps(int currentStep) {
    for (int i = 1; i < currentStep; ++i) {
        if (i - 1 >= static_cast<int>(levelSteps.size())) break;
        if (ActionBase* step = levelSteps[static_cast<size_t>(i - 1)].get()) step->EndAction();
    }
}

ActionBase* LevelController::CurrentStep() const {
    int index = numNow - 1;
    if (index < 0 || index >= static_cast<int>(levelSteps.size())) return nullptr;
    return levelSteps[static_cast<size_t>(index)].get();
}

void LevelController::UpdateInGame() {
    if (eyeAnim && eyeAnim->gameObject()->activeInHierarchy()) eyeAnim->UpdateInGame();
    if (ActionBase* step = CurrentStep()) step->UpdateInGame();
}

}  // namespace TobiRK::Minigame::MakeUpASMR
