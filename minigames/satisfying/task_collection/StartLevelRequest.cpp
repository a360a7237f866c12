/*
 * Hands a chosen level to the loader, either directly or once the core's loading screen calls
 * back. Both routes refuse a request while a load is running or pending, then set the level info,
 * start the animated load and pass HideMenu along as its callback.
 */
#include "minigames/satisfying/task_collection/StartLevelRequest.h"

#include "core/game/GameManager.h"
#include "core/ui/UiController.h"
#include "engine/core/Log.h"
#include "minigames/satisfying/task_collection/LoadManager.h"
#include "minigames/satisfying/task_collection/UiBrain.h"

namespace Quillo::Moravind {

namespace {

void HideMenu() {
    if (UiBrain* brain = UiBrain::Instance()) brain->ToggleMenuBackground(false);
}

}  // namespace

bool StartLevelRequest::Direct(const LevelInfo& level) {
    LoadManager* loader = LoadManager::Instance();
    // IsLoading covers a load in progress; requestPending covers the gap in which the loading
    // screen is opening and the loader hasn't been started yet.
    if (!loader || loader->IsLoading() || loader->requestPending) {
        engine::Log::Info("A level is on its way; the tap is ignored.");
        return false;
    }
    // The level info is stored first, so the loader already describes the new level when loading
    // begins.
    loader->SetLevelInfo(level);
    loader->LoadAddressableLevelWithAnim(level.sceneRef, HideMenu);
    return true;
}

bool StartLevelRequest::WithLoadingScreen(const LevelInfo& level) {
    LoadManager* loader = LoadManager::Instance();
    if (!loader || loader->IsLoading() || loader->requestPending) {
        engine::Log::Info("A level is on its way; the tap is ignored.");
        return false;
    }
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    Pelican::UI::UiController* ui = gm ? gm->UiController() : nullptr;
    // This fallback must come before requestPending is set, or Direct would see the flag and
    // refuse the request.
    if (!ui) return Direct(level);
    loader->requestPending = true;
    engine::Ref<LoadManager> ref = loader;
    // The callback may run after this function returns, so it holds its own copy of the level and
    // a reference that it tests before use.
    ui->OpenLoading(true, [ref, level] {
        if (!ref) return;
        ref->requestPending = false;
        ref->SetLevelInfo(level);
        ref->LoadAddressableLevelWithAnim(level.sceneRef, HideMenu);
    });
    return true;
}

}  // namespace Quillo::Moravind
