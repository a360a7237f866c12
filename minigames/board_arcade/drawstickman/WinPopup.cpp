/*
 * Passes the win panel's two buttons on to the level manager, one to complete the level and one to
 * retry it, then hides the panel even without a manager.
 */
#include "minigames/board_arcade/drawstickman/WinPopup.h"

#include "engine/core/Log.h"
#include "minigames/board_arcade/drawstickman/LevelManager.h"

namespace DrawStickMan::SamoLD {

void WinPopup::OnNextLevelButton() {
    engine::Log::Info("Next Level! 🚀");
    if (LevelManager* levels = LevelManager::Instance()) levels->CompleteLevel();
    Hide();
}

void WinPopup::OnTryAgainButton() {
    engine::Log::Info("Retrying Level! 🔄");
    if (LevelManager* levels = LevelManager::Instance()) levels->TryAgain();
    Hide();
}

}  // namespace DrawStickMan::SamoLD
