/*
 * Forwards the minigame's messages and its pack offer to the core's UI controller. A call made
 * while the game manager or the UI piece it needs is absent does nothing and reports nothing to
 * the caller.
 */
#include "minigames/scream_chicken/common/ShopActions.h"

#include "core/game/GameManager.h"
#include "core/ui/UiController.h"
#include "services/ads/PopUpPackSpam.h"

namespace Quillo::Minigame::HoriEndless::ShopActions {

void PopupText(const std::string& text) {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    if (gm && gm->uiController) gm->uiController->PopupText(text);
}

void ShowNoAdsBundle() {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    if (!gm || !gm->uiController || !gm->uiController->PopUpPackSpam) return;
    gm->uiController->PopUpPackSpam->Show(true, true);
    gm->uiController->PopUpPackSpam->InitPackForever();
}

}  // namespace Quillo::Minigame::HoriEndless::ShopActions
