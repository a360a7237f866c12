/*
 * Shows the payback of a drawn match and handles the three ways on. Open writes the amount and
 * shows the panel. Retry and campaign close it and then ask for an interstitial, while add time
 * requests a rewarded video first and leaves the closing and the extra seconds to OnRewardVideo.
 */
#include "minigames/soccer/pvp/Ui_PvpDraw.h"

#include <string>

#include "core/sound/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "minigames/soccer/hub/BindClick.h"
#include "minigames/soccer/hub/InterAdsController.h"
#include "minigames/soccer/hub/StringHelper.h"
#include "minigames/soccer/pvp/PvpGameplayManager.h"
#include "services/ads/PelicanAdManager.h"

namespace Pelican::VintorSoccer {

namespace {

void ShowInter(const char* placement) {
    if (InterAdsController* gate = InterAdsController::Instance()) gate->ShowInter(placement);
}

}  // namespace

void Ui_PvpDraw::Start() {
    // The buttons are bound once, as repeated listeners would repeat the ad requests.
    if (bound_) return;
    bound_ = true;
    BindClick(btnRetry.get(), this, &Ui_PvpDraw::OnClickBtnRetry);
    BindClick(btnCampaign.get(), this, &Ui_PvpDraw::OnClickBtnCampaign);
    BindClick(btnAddTime.get(), this, &Ui_PvpDraw::OnClickBtnAddTime);
}

void Ui_PvpDraw::Open(int goldPayback) {
    // The text is set before the panel shows; a payback of 50 reads "+50".
    if (txtPayback) txtPayback->setText(std::string("+").append(std::to_string(goldPayback)));
    Show(true, true);
}

void Ui_PvpDraw::OnClickBtnRetry() {
    Pelican::SoundManager::PlayClick();
    OnBackPressed();
    ShowInter(StringHelper::INTER_PVP_LOSE_RETRY);
}

void Ui_PvpDraw::OnClickBtnCampaign() {
    Pelican::SoundManager::PlayClick();
    OnBackPressed();
    ShowInter(StringHelper::INTER_ENDGAME_PVP_LOSE);
}

void Ui_PvpDraw::OnClickBtnAddTime() {
    Pelican::SoundManager::PlayClick();
    // The panel stays open while the video is requested, and the callback tests the reference
    // because it may run after the panel is gone.
    engine::Ref<Ui_PvpDraw> self(this);
    Pelican::PelicanAdManager::ShowAdsReward(
        [self] {
            if (self) self->OnRewardVideo();
        },
        StringHelper::RV_PVP_ADD_TIME, true);
}

void Ui_PvpDraw::OnRewardVideo() {
    // The match is looked up now and not at the click, since it may have changed or gone in
    // between. A refusal leaves the panel open.
    PvpGameplayManager* match = PvpGameplayManager::Instance();
    // The extra time is for an ended match, and only once per ending.
    if (!match || match->CurrentState() != GameplayState::ENDGAME) {
        engine::Log::Warning("[Ui_PvpDraw] No ended match to add time to.");
        return;
    }
    OnBackPressed();
    match->AddTime(timeToAdd);
}

}  // namespace Pelican::VintorSoccer
