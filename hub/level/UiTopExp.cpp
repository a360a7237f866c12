/*
 * Draws the level badge in two modes. Follow mirrors the steps of a gain while the side panel
 * plays it, using values passed in; Refresh then settles the badge on the current level and
 * experience. Both stop the running fill first, or the old tween would keep overwriting the new
 * value.
 */
#include "hub/level/UiTopExp.h"

#include <string>

#include "core/data/PlayerLevelDataManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hub/level/PlayerLevelController.h"
#include "hub/ui/HubTweens.h"

namespace Quillo::Minigame::UserLevel {

void UiTopExp::Follow(int shownLevel, float fill, float seconds) {
    fillTween_.Kill();
    if (txtLvl) txtLvl->setText("LEVEL " + std::to_string(shownLevel));
    // The max marker is hidden while a gain plays; Refresh decides whether it returns.
    if (objMax) objMax->SetActive(false);
    if (!imgExpFill) return;
    if (seconds <= 0.0f) {
        imgExpFill->setFillAmount(fill);
        return;
    }
    fillTween_ = HubTweens::Fill(imgExpFill.get(), fill, seconds, engine::Ease::OutQuad);
}

void UiTopExp::Refresh() {
    fillTween_.Kill();
    PlayerLevelController* level = PlayerLevelController::Instance();
    bool isMax = level && level->IsMaxLevel();
    float exp = level ? level->CurrentExp() : PlayerLevelDataManager::GetCurrentExp();
    int shown = level ? level->DisplayLevel() : PlayerLevelDataManager::GetLevel() + 1;
    // At the maximum level the bar is drawn full whatever experience remains; otherwise 80 of 100
    // points give 0.8.
    if (imgExpFill) imgExpFill->setFillAmount(isMax ? 1.0f : exp / PlayerLevelController::kExpPerLevel);
    if (objMax) objMax->SetActive(isMax);
    if (txtLvl) txtLvl->setText("LEVEL " + std::to_string(shown));
}

}  // namespace Quillo::Minigame::UserLevel
