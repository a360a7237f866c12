#pragma once

#include <memory>
#include <string>

#include "engine/sdk/ads/SecondAdNetworkSdk.h"
#include "services/ads/MaxMediationController.h"

namespace Pelican {

// A mediation controller that loads two rewarded ads side by side, the mediation SDK's and the second ad
// network's, and shows the one with the higher reported eCPM (the mediation SDK's on a tie). Everything else
// comes from the mediation SDK as in the plain controller.
class HybridMediationController : public MaxMediationController {
public:
    std::string PangleAppId = "second-network-app";
    std::string PangleRewardedPlacementId = "second-network-rewarded";

    bool isMaxRewardedLoaded = false;
    double maxRewardedEcpm = 0.0;
    std::shared_ptr<engine::sdk::SecondAdNetworkSdk::Ad> _pangleRewardedAd;
    bool isPangleRewardedLoaded = false;
    double pangleRewardedEcpm = 0.0;
    std::string _currentRewardedPlacement;

    void Init() override;
    bool IsLoadRewardedAd() override;
    void LoadRewardedAd() override;
    void ShowRewardedAd(const std::string& placeId) override;
    bool ShowBanner() override;

    // The eCPM of a winning bid's revenue text; 0 when it is missing or not a number.
    static double ParseEcpm(const std::string& text);

protected:
    void SetUpRewarded() override;
    bool CanShowResumeAd() override;
    void AfterInterstitialReward() override;
    void Note(const std::string& line) const override;

private:
    void LoadPangleRewarded();
    void ShowPangle();
    void ShowMax(const std::string& placeId);
    void OnPangleShown();
    void OnPangleDismissed();
    void RaiseFinish();
    engine::sdk::SecondAdNetworkSdk& Second() const;
};

}  // namespace Pelican
