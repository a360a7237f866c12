/*
 * Handles the two ways out of a lost match. Both buttons play the click, close the panel and ask
 * for an interstitial; retry also has the hub load a match between the closing and the ad request.
 * Start has to run first, as it binds them.
 */
#include "minigames/soccer/pvp/Ui_PvpLose.h"

#include "core/sound/SoundManager.h"
#include "minigames/soccer/hub/BindClick.h"
#include "minigames/soccer/hub/InterAdsController.h"
#include "minigames/soccer/hub/SimpleLevelMenuManager.h"
#include "minigames/soccer/hub/StringHelper.h"

namespace Pelican::VintorSoccer {

namespace {

void ShowLoseInter(const char* placement) {
    // Without a gate the request is dropped, and the button's other steps still count.
    if (InterAdsController* gate = InterAdsController::Instance()) gate->ShowInter(placement);
}

}  // namespace

void Ui_PvpLose::Start() {
    if (bound_) return;
    bound_ = true;
    BindClick(btnRetry.get(), this, &Ui_PvpLose::OnClickBtnRetry);
    BindClick(btnCampaign.get(), this, &Ui_PvpLose::OnClickBtnCampaign);
}

void Ui_PvpLose::OnClickBtnRetry() {
    Pelican::SoundManager::PlayClick();
    OnBackPressed();
    // Without a hub no match is loaded, but the interstitial is still asked for.
    if (SimpleLevelMenuManager* hub = SimpleLevelMenuManager::Instance()) hub->LoadPvp();
    ShowLoseInter(StringHelper::INTER_PVP_LOSE_RETRY);
}

void Ui_PvpLose::OnClickBtnCampaign() {
    Pelican::SoundManager::PlayClick();
    OnBackPressed();
    ShowLoseInter(StringHelper::INTER_ENDGAME_PVP_LOSE);
}

}  // namespace Pelican::VintorSoccer
