/*
 * Serves rewarded videos from a preload buffer and falls back to the mediation SDK's rewarded unit
 * until the buffer has delivered once. The base controller's start-up reaches SetUpRewarded, which
 * hooks the preload manager's events and wires the fallback unit. The first preload event sets
 * isRewardedPreloadLoaded, and from then on both the readiness answer and the show go to the
 * buffer. Closing a preloaded ad grants the reward and brings the resume-ad permission back after
 * a short delay.
 */
#include "services/ads/MaxMediationAndRVPreloading.h"

#include "core/utilities/Helper.h"
#include "engine/core/Log.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdReports.h"
#include "services/ads/PelicanAdManager.h"
#include "services/ads/RewardedPreloadAutoManager.h"

namespace Pelican {

using Helper = Utilities::Helper;

void MaxMediationAndRVPreloading::Init() {
    // The fallback unit's retry is invoked by this name. The base's "LoadRewardedAd" would end in
    // this class's empty override and load nothing.
    RegisterInvokable("LoadRewardedAdMAX", [this] { LoadRewardedAdMAX(); });
    MaxMediationController::Init();
}

bool MaxMediationAndRVPreloading::IsLoadRewardedAdMAX() {
    return MediationSdk().IsRewardedAdReady(RewardedAdUnitId);
}

void MaxMediationAndRVPreloading::LoadRewardedAdMAX() {
    MediationSdk().LoadRewardedAd(RewardedAdUnitId);
}

bool MaxMediationAndRVPreloading::IsLoadRewardedAd() {
    // The flag records that a preload has arrived, not that one is waiting. With an empty buffer
    // the answer is therefore false, even if the mediation unit holds an ad.
    if (isRewardedPreloadLoaded)
        return RewardedPreloadAutoManager && RewardedPreloadAutoManager->IsAdAvailable();
    return IsLoadRewardedAdMAX();
}

void MaxMediationAndRVPreloading::SetUpRewarded() {
    if (RewardedPreloadAutoManager && !hooksSet_) {
        hooksSet_ = true;
        engine::Ref<MaxMediationAndRVPreloading> self = this;
        RewardedPreloadAutoManager->OnActOnAdPreloaded.Add([self] {
            if (self) self->isRewardedPreloadLoaded = true;
        });
        RewardedPreloadAutoManager->OnActAdFailedToPreload.Add([self] {
            if (!self) return;
            self->isAdsShowing = false;
            // A failed preload asks the mediation unit for an ad, so the fallback has something to
            // show.
            self->LoadRewardedAdMAX();
        });
        RewardedPreloadAutoManager->OnAdRVClose.Add([self] {
            if (!self) return;
            self->isAdsShowing = false;
            // A preloaded ad grants its reward when it closes, once.
            if (AdManager* m = AdManager::Instance()) m->RaiseGetReward();
            PelicanAdManager::ResetCappingTimeAds();
            // ShowRewardedAd turned the resume-ad permission off. Restoring it half a second later
            // keeps it off for a return-to-app event that arrives right after the close.
            self->StartCoroutine(self->RestoreResumeAdsLater());
        });
        RewardedPreloadAutoManager->OnActionRV.Add([self](const engine::sdk::AdNetworkSdk::Reward&) {
            if (!self) return;
            PelicanAdManager::ResetCappingTimeAds();
            AdReports::LogAdRewardReceived(self->placementShow, AdReports::kRewarded, "Admob", "Admob");
        });
    }
    // The mediation SDK's rewarded unit, the fallback before the first preloaded ad: a failed display asks
    // for nothing and a dismissal does not request the next one.
    WireMediationRewarded({"LoadRewardedAdMAX", false, false});
}

engine::Routine MaxMediationAndRVPreloading::RestoreResumeAdsLater() {
    engine::WaitSeconds wait(0.5f);
    co_await wait;
    Helper::IsPermissionShowAOA = true;
}

void MaxMediationAndRVPreloading::ShowRewardedAd(const std::string& placeId) {
    placementShow = placeId;
    if (!isRewardedPreloadLoaded) {
        ShowRewardedAdMAX(placeId);
        return;
    }
    bool before = Helper::IsPermissionShowAOA;
    Helper::IsPermissionShowAOA = false;  // no resume ad while it plays
    isAdsShowing = RewardedPreloadAutoManager && RewardedPreloadAutoManager->ShowAd(placeId);
    if (!isAdsShowing) Helper::IsPermissionShowAOA = before;  // nothing shows: leave the flag as it was
}

bool MaxMediationAndRVPreloading::CanShowResumeAd() {
    // Adds the capping time to the base's conditions, so a return within that time shows no resume
    // ad.
    return isInit && MaxMediationController::CanShowResumeAd() && !PelicanAdManager::IsCappingTimeAOAResume();
}

}  // namespace Pelican
