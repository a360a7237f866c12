/*
 * Passes the outcome of the shared revive countdown to the level manager: Revived resumes the
 * level, Lost ends it as a loss. Init must come first, since without a manager both only log an
 * error and return.
 */
#include "minigames/scream_chicken/platformer/UiRevive.h"

#include "engine/core/Log.h"
#include "minigames/scream_chicken/platformer/PlatformLevelManager.h"

namespace Quillo::Minigame::HoriEndless {

void UiRevive::Init(PlatformLevelManager* manager) {
    levelManager = manager;
}

void UiRevive::Revived() {
    if (!levelManager) {
        engine::Log::Error("UiRevive: no level manager was given; the chicken cannot be revived.");
        return;
    }
    levelManager->Revive();
}

void UiRevive::Lost() {
    if (!levelManager) {
        engine::Log::Error("UiRevive: no level manager was given; the level cannot end.");
        return;
    }
    levelManager->ShowUiEndgame(LevelResult::Lose);
}

}  // namespace Quillo::Minigame::HoriEndless
