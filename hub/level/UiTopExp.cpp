#include "hub/level/UiTopExp.h"

#include <string>

#include "core/data/PlayerLevelDataManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hub/level/PlayerLevelController.h"

namespace Quillo::Minigame::UserLevel {

void UiTopExp::Refresh() {
    PlayerLevelController* level = PlayerLevelController::Instance();
    bool isMax = level && level->IsMaxLevel();
    float exp = level ? level->CurrentExp() : PlayerLevelDataManager::GetCurrentExp();
    int shown = level ? level->DisplayLevel() : PlayerLevelDataManager::GetLevel() + 1;
    if (imgExpFill) imgExpFill->setFillAmount(isMax ? 1.0f : exp / PlayerLevelController::kExpPerLevel);
    if (objMax) objMax->SetActive(isMax);
    if (txtLvl) txtLvl->setText("LEVEL " + std::to_string(shown));
}

}  // namespace Quillo::Minigame::UserLevel
