/*
 * Runs one round of the chicken road, from loading the stored level to a single outcome. Awake
 * subscribes to the chicken's two events, Start picks the map and sets the traffic going, and the
 * first event to arrive while State is Playing decides the round. Both outcome handlers leave
 * Playing before doing anything else, so a later hit or finish is ignored.
 */
#include "minigames/brainrot_voice/chicken_road/GameManager.h"

#include "core/SharedEnums.h"
#include "core/game/GameManager.h"
#include "core/kits/SoundAll.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "minigames/brainrot_voice/chicken_road/ChickenController.h"
#include "minigames/brainrot_voice/chicken_road/UIController.h"
#include "minigames/brainrot_voice/chicken_road/VehicleSpawner.h"
#include "services/analytics/SDKManager.h"

namespace TobiRK::Minigame::ChickenRoad {

void GameManager::Awake() {
    if (!chicken) {
        engine::Log::Error("GameManager: Chicken reference is missing.");
        setEnabled(false);
        return;
    }
    // The lambdas capture this, so the tokens are kept for OnDestroy to remove them.
    loseToken_ = chicken->OnHitByVehicle.Add([this] { HandleLose(); });
    winToken_ = chicken->OnReachedFinish.Add([this] { HandleWin(); });
}

void GameManager::OnDestroy() {
    if (chicken) {
        chicken->OnHitByVehicle.Remove(loseToken_);
        chicken->OnReachedFinish.Remove(winToken_);
    }
    // Only a round left midway is reported as quit; a win or a loss has already sent its own
    // event.
    if (State == GameState::Playing)
        if (auto* sdk = Pelican::SDKManager::Instance()) sdk->QuitLevelEvent(CurrentLevel, 0);
}

void GameManager::Start() {
    if (!chicken) return;
    StartGame();
}

void GameManager::LoadLevel() {
    CurrentLevel = engine().prefs().GetIntInRange(KEY_LEVEL, 1, 1, engine::PreferenceStore::kMaxCount);
}

void GameManager::SaveLevel() {
    engine().prefs().SetInt(KEY_LEVEL, CurrentLevel);
}

void GameManager::StartGame() {
    LoadLevel();
    bool first = CurrentLevel <= 1;
    if (objMap1) objMap1->SetActive(first);
    if (objMap2) objMap2->SetActive(!first);
    if (objAdsInGame) objAdsInGame->SetActive(!first);
    if (uiController) uiController->SetUI(CurrentLevel);
    // Set before the chicken may move and the spawners run, since the handlers drop events in any
    // other state.
    State = GameState::Playing;
    chicken->SetCanMove(true);
    for (auto& spawner : vehicleSpawners)
        if (spawner) spawner->SetActive(true);
    if (auto* sdk = Pelican::SDKManager::Instance()) sdk->StartLevelEvent(CurrentLevel, true);
}

void GameManager::StopSpawners() {
    for (auto& spawner : vehicleSpawners)
        if (spawner && spawner->isActive) spawner->SetActive(false);
}

void GameManager::Vibrate(int milliseconds) {
    Pelican::GameManager::Vibrate(engine(), milliseconds);
}

void GameManager::HandleWin() {
    if (State != GameState::Playing) return;
    State = GameState::Win;
    chicken->SetCanMove(false);
    StopSpawners();
    if (soundAll) soundAll->PlayFxSound(1);
    if (soundAllBG) soundAllBG->PauseFxSound();
    // The next level is stored before the end screen is asked for, and the event below subtracts
    // one again: winning level 3 stores 4 and reports 3.
    ++CurrentLevel;
    SaveLevel();
    if (uiController) uiController->ResolveWin();
    Vibrate(40);
    if (auto* sdk = Pelican::SDKManager::Instance()) sdk->WinLevelEvent(CurrentLevel - 1);
}

// Leaves CurrentLevel and the stored value alone, so the next StartGame loads the same level.
void GameManager::HandleLose() {
    if (State != GameState::Playing) return;
    State = GameState::Lose;
    chicken->DisableAnimator();
    StopSpawners();
    if (soundAll) soundAll->PlayFxSound(0);
    if (soundAllBG) soundAllBG->PauseFxSound();
    if (uiController) uiController->ShowLoseLater();
    Vibrate(60);
    if (auto* sdk = Pelican::SDKManager::Instance())
        sdk->LoseLevelEvent(CurrentLevel, REASON_LOSE::STUCK_LEVEL);
}

}  // namespace TobiRK::Minigame::ChickenRoad
