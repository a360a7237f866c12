#pragma once

#include <string>

#include "engine/routine/Routine.h"
#include "services/ads/MaxMediationController.h"

namespace Pelican {

class RewardedPreloadAutoManager;

// The default mediation controller: as the plain one, but rewarded videos come from the ad network's
// preload buffer, with the mediation SDK's rewarded unit as the fallback until the first preloaded ad.
// It reports a rewarded ad ready only when one can really be shown, so an empty buffer makes the facade
// answer "nothing ready" instead of showing nothing. A preloaded ad grants its reward once, when it closes.
class MaxMediationAndRVPreloading : public MaxMediationController {
public:
    engine::Ref<Pelican::RewardedPreloadAutoManager> RewardedPreloadAutoManager;
    std::string placementShow;
    bool isRewardedPreloadLoaded = false;

    void Init() override;
    bool IsLoadRewardedAd() override;
    void LoadRewardedAd() override {}
    void ShowRewardedAd(const std::string& placeId) override;

    void ShowRewardedAdMAX(const std::string& placeId) { ShowMaxRewarded(placeId); }
    void LoadRewardedAdMAX();
    bool IsLoadRewardedAdMAX();

protected:
    void SetUpRewarded() override;
    bool CanShowResumeAd() override;

private:
    engine::Routine RestoreResumeAdsLater();
    bool hooksSet_ = false;
};

}  // namespace Pelican
