#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"
#include "engine/sdk/ads/MediationSdk.h"
#include "services/ads/IMediationManager.h"
#include "services/ads/TypeAdsMax.h"

namespace Pelican {

// The mediation controller on the ad-mediation SDK: interstitial, rewarded, bottom banner, MREC and app-open
// ads, with retries of failed loads, reports of every show, click and paid impression, the last-ad record
// and the user-type counts. A rewarded ad grants its reward once, on the SDK's reward callback (also when
// that comes after the dismissal); a second callback for the same ad is ignored, and an ad closed without one
// grants nothing.
class MaxMediationController : public engine::Component, public IMediationManager {
public:
    using Sdk = engine::sdk::MediationSdk;

    // Configuration values of the mediation account (neutral defaults; the real ids belong to the build).
    std::string MaxSdkKey;
    std::string InterstitialAdUnitId = "mediation-interstitial";
    std::string RewardedAdUnitId = "mediation-rewarded";
    std::string BannerAdUnitId = "mediation-banner";
    std::string MRecAdUnitId = "mediation-mrec";
    std::string AppOpenAdUnitId = "mediation-app-open";

    bool isBannerLoaded = false;
    bool isMRecLoaded = false;
    bool isMrecShowing = false;
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    int rewardedInterstitialRetryAttempt = 0;
    TypeAdsMax TypeAdsUse = TypeAdsMax::Inter | TypeAdsMax::Banner | TypeAdsMax::Reward | TypeAdsMax::MRec;
    bool isAdsShowing = false;
    bool isBackupInter = false;
    int numberWatchInter = 0;
    int numberWatchReward = 0;
    engine::DateTime startShowVideo;

    void Awake() override;
    void OnApplicationPause(bool paused) override;

    // IMediationManager
    void Init() override;
    bool IsLoadInterstitial() override;
    void LoadInterstitial() override;
    void ShowInterstitial(const std::string& placement) override;
    bool IsLoadRewardedAd() override;
    void LoadRewardedAd() override;
    void ShowRewardedAd(const std::string& placeId) override;
    void LoadBanner() override;
    void HideBanner() override;
    bool ShowBanner() override;
    void SetInterBackup() override { isBackupInter = true; }
    bool IsShowingAds() override { return isAdsShowing; }
    void ShowAdIfReady() override;
    void ShowMRecVisibility(bool state) override;
    bool IsShowingMrec() override { return isMrecShowing; }
    bool IsBannerLoaded() override { return isBannerLoaded; }

    float GetHeightBannerView();
    // The MREC's top-left point in density-independent units for a safe area in pixels and a density.
    static void MrecPosition(float x, float y, float width, float height, float density, float& outX,
                             float& outY);
    // Counts one paid impression of the format toward the player's user type.
    void CountUserType(const std::string& adFormat);
    // Seconds before the next try after this many consecutive failures.
    static float RetryDelay(int attempts);

protected:
    Sdk& MediationSdk() const;
    virtual void OnSdkInitialized();
    virtual void SetUpRewarded();
    virtual bool CanShowResumeAd();
    // Runs on an interstitial's dismissal right after a backup reward was granted.
    virtual void AfterInterstitialReward() {}
    // A console line a controller writes at one of the shared callbacks (the hybrid controller's own);
    // this controller writes none there.
    virtual void Note(const std::string& line) const { (void)line; }
    // How a controller treats the mediation SDK's rewarded unit: the delayed call by name after a failed
    // load, and whether a failed display or a dismissal asks for the next ad.
    struct RewardedUnitRule {
        const char* retryCall;
        bool reloadAfterDisplayFailure;
        bool reloadAfterDismiss;
    };
    // The mediation SDK's rewarded callbacks: show, click, reward, dismissal and paid reports.
    void WireMediationRewarded(const RewardedUnitRule& rule);
    void SetUpInterstitial();
    void SetUpBanner();
    void SetUpMRec();
    void SetUpAppOpen();
    void CreateMRec();

    // Shared steps of the callbacks.
    void OnInterstitialDismissed(const Sdk::AdInfo& info);
    void OnRewardedReward(const Sdk::AdInfo& info);
    void OnRewardedDismissed(const Sdk::AdInfo& info, bool requestNext);
    void OnPaidImpression(const Sdk::AdInfo& info);
    void GrantRewardOnce();
    double SecondsSinceShow() const;
    void ShowMaxRewarded(const std::string& placeId);

    bool isInit = false;
    bool rewardGranted_ = true;  // for the rewarded ad on screen
    bool mrecCallbacksSet_ = false;
    bool initialised_ = false;
};

}  // namespace Pelican
