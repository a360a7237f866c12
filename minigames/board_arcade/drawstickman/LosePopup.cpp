/*
 * Has LevelManager rebuild the current level and then hides the panel, which closes even without a
 * manager.
 */
#include "minigames/board_arcade/drawstickman/LosePopup.h"

#include "engine/core/Log.h"
#include "minigames/board_arcade/drawstickman/LevelManager.h"

namespace DrawStickMan::SamoLD {

void LosePopup::OnTryAgainButton() {
    engine::Log::Info("Retrying Level! 🔄");
    if (LevelManager* levels = LevelManager::Instance()) levels->TryAgain();
    Hide();
}

}  // namespace DrawStickMan::SamoLD
