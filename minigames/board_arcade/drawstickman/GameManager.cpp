/*
 * Runs the flow of a play session from the stored level to the end screens. Awake reads the stored
 * level and derives the shown number, and Start then hands over to LevelManager, which picks its
 * template from that number. A win or a loss hides the in-game buttons at once and brings up its
 * screen through Invoke after kEndScreenDelay. The isWin and isLose flags stay up during that
 * delay, so LevelController can poll them and LevelManager can refuse hints and skips. Missing
 * services and unset references are skipped.
 */
#include "minigames/board_arcade/drawstickman/GameManager.h"

#include "core/SharedEnums.h"
#include "core/game/GameManager.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UIInGame.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UILoseNormal.h"
#include "core/ui/UiController.h"
#include "core/utilities/level/LevelControl.h"
#include "engine/core/Saturate.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "minigames/board_arcade/drawstickman/LevelManager.h"
#include "services/analytics/SDKManager.h"

namespace DrawStickMan::SamoLD {

namespace {

Pelican::UI::UiController* Controller() {
    Pelican::GameManager* core = Pelican::GameManager::Instance();
    return core ? core->uiController.get() : nullptr;
}

engine::SceneObject* MasterCameraObject() {
    Pelican::GameManager* core = Pelican::GameManager::Instance();
    return core && core->mainCamera ? core->mainCamera->gameObject() : nullptr;
}

Pelican::SDKManager* Sdk() {
    return Pelican::SDKManager::Instance();
}

}  // namespace

void GameManager::Awake() {
    // The first instance keeps the slot; OnDestroy clears it only for the object that holds it.
    if (!instance_) instance_ = this;
    RegisterInvokable("ShowWinPopUp", [this] { ShowWinPopUp(); });
    RegisterInvokable("ShowLosePopUp", [this] { ShowLosePopUp(); });
    if (levelControl) levelControl->Init();
    // The stored level counts from 0 and the shown one from 1, so a stored 4 is shown as 5. This
    // has to follow Init and come before Start, where StartGame uses the number.
    currentFakeLevel = engine::AddSaturated(LevelNow(), 1);
    UpdateMission();
    if (Pelican::SDKManager* sdk = Sdk()) sdk->StartLevelEvent(engine::AddSaturated(LevelNow(), 1), true);
}

void GameManager::Start() {
    // The game draws with its own camera.
    if (engine::SceneObject* cam = MasterCameraObject()) cam->SetActive(false);
    StartGame();
}

void GameManager::OnDestroy() {
    if (engine::SceneObject* cam = MasterCameraObject()) cam->SetActive(true);
    if (instance_.get() == this) instance_.reset();
}

int GameManager::LevelNow() const {
    return levelControl ? levelControl->levelNow : 0;
}

void GameManager::StartGame() {
    if (LevelManager* levels = LevelManager::Instance()) levels->StartGame();
}

void GameManager::UpdateMission() {
    if (missionText) missionText->setText(mission);
}

void GameManager::WinGame() {
    Pelican::UI::UiController* ui = Controller();
    if (ui && ui->UIEmoji) ui->UIEmoji->TurnOnEmoji();
    if (ui && ui->uiInGameNormal) ui->uiInGameNormal->Show(false, true);
    if (buttonUI) buttonUI->SetActive(false);
    // Reported before SetNextLevel below, so the event names the level just won.
    if (Pelican::SDKManager* sdk = Sdk()) sdk->WinLevelEvent(engine::AddSaturated(LevelNow(), 1));
    // The win stores the next level at once, so that any way out of the win screen goes on from there.
    if (levelControl) levelControl->SetNextLevel();
    Invoke("ShowWinPopUp", kEndScreenDelay);
}

void GameManager::ShowWinPopUp() {
    Pelican::UI::UiController* ui = Controller();
    if (ui && ui->UIEmoji) ui->UIEmoji->Show(false, true);
    if (winPopup) winPopup->Show(true, true);
    // Moves LevelManager's index to the following level without spawning it.
    if (LevelManager* levels = LevelManager::Instance()) levels->CompleteLevel();
    // Cleared here and not in WinGame, because LevelController::Update finds out about the win by
    // polling this flag.
    isWin = false;
}

void GameManager::LoseGame() {
    Pelican::UI::UiController* ui = Controller();
    if (ui && ui->uiInGameNormal) ui->uiInGameNormal->Show(false, true);
    if (buttonUI) buttonUI->SetActive(false);
    Invoke("ShowLosePopUp", kEndScreenDelay);
    if (Pelican::SDKManager* sdk = Sdk())
        sdk->LoseLevelEvent(engine::AddSaturated(LevelNow(), 1), REASON_LOSE::STUCK_LEVEL);
}

void GameManager::ShowLosePopUp() {
    if (losePopup) losePopup->Show(true);
    isLose = false;
}

void GameManager::NextLevel() {
    if (!levelControl) return;
    // Advances the stored level, then runs Init again as Awake does. currentFakeLevel is left
    // alone and no level is spawned here.
    levelControl->SetNextLevel();
    levelControl->Init();
}

}  // namespace DrawStickMan::SamoLD
