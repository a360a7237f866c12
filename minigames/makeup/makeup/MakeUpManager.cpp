/*
 * Runs one make-up scene from the level list to a played level. Start switches off the core's
 * camera and either shows the list or, when the core already holds a level number, loads that
 * level at once. CreateLevel starts an asynchronous load that ends in OnLevelLoaded, which enters
 * the level and opens the play screens. The flag isStartLevel ties the steps together: it drops
 * when a load begins and rises after a successful enter, and LateUpdate drives the level while it
 * is set. Levels are counted from 0 here and from 1 in the core's isPlaying and in the saved
 * unlock.
 */
#include "minigames/makeup/makeup/MakeUpManager.h"

#include "core/game/GameManager.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "minigames/makeup/makeup/LevelController.h"
#include "minigames/makeup/makeup/LevelConversation.h"
#include "minigames/makeup/makeup/PlayerData.h"
#include "minigames/makeup/makeup/UIControllerMakeUp.h"
#include "minigames/makeup/makeup/UIGameplay.h"
#include "minigames/makeup/makeup/UIInGame.h"
#include "minigames/makeup/makeup/UILevelMakeUp.h"
#include "services/analytics/SDKManager.h"

namespace TobiRK::Minigame::MakeUpASMR {

namespace {
MakeUpManager* g_makeUpManager = nullptr;

void ShowCoreBar(bool shown) {
    Pelican::UI::UiController* ui = Pelican::UI::UiController::Current();
    if (ui && ui->uiInGameNormal) ui->uiInGameNormal->Show(shown, true);
}
}  // namespace

MakeUpManager* MakeUpManager::Ins() {
    return g_makeUpManager;
}

void MakeUpManager::Awake() {
    g_makeUpManager = this;
}

void MakeUpManager::Start() {
    // The scene has its own camera.
    if (Pelican::GameManager* core = Pelican::GameManager::Instance())
        if (core->mainCamera) core->mainCamera->gameObject()->SetActive(false);
    PlayerData* data = PlayerData::Ins();
    // Passing 1 opens the first level, so a player with no progress has something to pick.
    if (data) data->SetUnlockLevelMakeUp(1);
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    int launch = gm ? gm->isPlaying : 0;
    if (launch != 0) {
        if (data) data->SetNumNow(0);
        CreateLevel(launch);
        StartCoroutine(HideListNextFrame());
        return;
    }
    if (UiController && UiController->uiLevelMakeUp) UiController->uiLevelMakeUp->Show(true, true);
    if (Pelican::UI::UiController* ui = Pelican::UI::UiController::Current()) ui->OpenLoading(false);
}

// loadFailed_ is read after the wait, so a load that fails within that frame keeps the list that
// OnLevelLoaded brought back. A load that fails later shows the list again itself, after this has
// hidden it.
engine::Routine MakeUpManager::HideListNextFrame() {
    co_await engine::NextFrame();
    ShowCoreBar(false);
    if (!loadFailed_ && UiController && UiController->uiLevelMakeUp)
        UiController->uiLevelMakeUp->Show(false, false);
}

void MakeUpManager::CreateLevel(int indexLevel) {
    if (levelSettings.empty()) {
        // Nothing to create: the list stays, and the loading screen does not hide it.
        engine::Log::Error("The make-up scene has no levels.");
        if (Pelican::UI::UiController* ui = Pelican::UI::UiController::Current()) ui->OpenLoading(false);
        if (UiController && UiController->uiLevelMakeUp) UiController->uiLevelMakeUp->Show(true, false);
        return;
    }
    // An index outside the list falls back to the first level: with 5 levels, both 5 and -1 become
    // 0. This must come before the index is stored or used to read levelSettings.
    if (indexLevel >= static_cast<int>(levelSettings.size()) || indexLevel < 0) indexLevel = 0;
    if (Pelican::GameManager* gm = Pelican::GameManager::Instance()) gm->isPlaying = indexLevel + 1;
    levelNow = indexLevel;
    // The flag and the pointer are cleared before the old instance is released, so LateUpdate
    // cannot step a level that is going away while the new one loads.
    isStartLevel = false;
    levelWon_ = false;
    levelController = nullptr;
    if (currentLevelInstance) currentLevelInstance->ReleaseInstance();
    currentLevelInstance = engine::InstantiateAsync(
        engine(), levelSettings[static_cast<size_t>(indexLevel)].templateReference, transform());
    // The load can finish after this manager is gone, so the callback holds a Ref and tests it
    // instead of capturing a bare this.
    engine::Ref<MakeUpManager> self(this);
    currentLevelInstance->OnCompleted([self](engine::AsyncOperation& op) {
        if (self) self->OnLevelLoaded(static_cast<engine::TemplateLoad&>(op));
    });
    if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance())
        sdk->StartLevelEvent(engine::AddSaturated(indexLevel, 1), true);
}

void MakeUpManager::OnLevelLoaded(engine::TemplateLoad& handle) {
    // A load that succeeds but whose root has no LevelController counts as a failure too.
    LevelController* level =
        handle.succeeded() && handle.Result() ? handle.Result()->GetComponent<LevelController>() : nullptr;
    if (!level) {
        engine::Log::Error("Make-up level " + std::to_string(levelNow + 1) + " failed to load.");
        loadFailed_ = true;
        // Back to the list rather than a loading screen over nothing.
        if (Pelican::UI::UiController* ui = Pelican::UI::UiController::Current()) ui->OpenLoading(false);
        if (UiController && UiController->uiLevelMakeUp) UiController->uiLevelMakeUp->Show(true, false);
        return;
    }
    levelController = level;
    if (level->levelConversation) level->levelConversation->Enter();
    level->Enter();
    if (UiController && UiController->uiGameplay) UiController->uiGameplay->Show(true, false);
    if (UiController && UiController->uiInGame) UiController->uiInGame->Show(true, false);
    // Set last, so the first UpdateInGame comes after the conversation and the level have been
    // entered and the play screens shown.
    isStartLevel = true;
}

void MakeUpManager::LateUpdate() {
    if (isStartLevel && levelController) levelController->UpdateInGame();
}

void MakeUpManager::SaveWin() {
    // isStartLevel stays set after a win, so OnDestroy needs this flag to tell a finished level
    // from an abandoned one.
    levelWon_ = true;
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    // Unlocks the level after the current one, counted from 1: index 2 was stored as isPlaying 3,
    // so 4 is saved. Without a game manager the same number comes from levelNow.
    if (PlayerData* data = PlayerData::Ins())
        data->SetUnlockLevelMakeUp((gm ? gm->isPlaying : levelNow + 1) + 1);
}

void MakeUpManager::OnDestroy() {
    if (Pelican::GameManager* core = Pelican::GameManager::Instance())
        if (core->mainCamera) core->mainCamera->gameObject()->SetActive(true);
    if (isStartLevel) {
        // The win screen may go before this manager when the scene unloads: a won level is no quit.
        bool winShown =
            levelWon_ || (UiController && UiController->uiGameWin && UiController->uiGameWin->IsShow());
        if (!winShown)
            if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance())
                sdk->QuitLevelEvent(levelNow, true);
    }
    // Another manager may have registered itself in Awake before this one is destroyed, so the
    // pointer is cleared just when it still refers to this one.
    if (g_makeUpManager == this) g_makeUpManager = nullptr;
}

}  // namespace TobiRK::Minigame::MakeUpASMR
