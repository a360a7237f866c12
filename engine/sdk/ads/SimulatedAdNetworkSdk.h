#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/Random.h"
#include "engine/sdk/ads/AdNetworkSdk.h"
#include "engine/sdk/ads/RewardMisbehaviour.h"
#include "engine/sdk/ads/SdkCallbackQueue.h"

namespace engine::sdk {

// An ad network SDK that serves placeholder ads and answers consent requests from its knobs. Fill is drawn
// from the given random source; every callback is posted to the main-thread dispatcher. Ad objects and banner
// views it hands out must not outlive it.
class SimulatedAdNetworkSdk : public AdNetworkSdk {
public:
    struct Knobs {
        double initLatency = 0.5;
        bool initFails = false;
        InitializationStatus adapters{{"SimulatedAdapter", {AdapterStatus::State::Ready, "Ready", 12}}};

        double loadLatency = 1.0;
        float fillRate = 1.0f;
        bool forceNoFill = false;
        std::optional<AdError> loadError;  // every load fails with this error
        double preloadRetrySeconds = 5.0;  // the preloader's own retry after a failed preload

        double showLatency = 0.1;
        std::optional<double> autoCloseSeconds = 2.0;  // none: the ad stays until CloseShowingAd
        std::optional<AdError> showError;              // every show fails with this error
        RewardMisbehaviour rewardMisbehaviour = RewardMisbehaviour::None;
        Reward reward{"reward", 1.0};
        int64_t paidValueMicros = 2500;
        std::string currencyCode = "USD";
        AdValue::Precision paidPrecision = AdValue::Precision::Precise;

        bool serveCollapsible = true;  // a request with the "collapsible" extra gets a collapsible banner
        std::optional<double> collapseAfterSeconds = 5.0;
        float screenDensity = 2.0f;

        bool consentRequired = true;
        double consentLatency = 0.3;
        double consentFormSeconds = 1.0;  // how long the user spends on the form
        std::optional<std::string> consentUpdateError;
        std::optional<std::string> consentFormError;
        bool consentNeverAnswers = false;        // the information update never calls back
        bool consentFormNeverDismissed = false;  // the form stays until DismissConsentForm
        bool inspectorFails = false;
    };

    SimulatedAdNetworkSdk(MainThreadDispatcher& dispatcher, Random& random);
    SimulatedAdNetworkSdk(MainThreadDispatcher& dispatcher, uint32_t seed);
    ~SimulatedAdNetworkSdk() override;

    Knobs& knobs() { return knobs_; }

    // AdNetworkSdk
    void Initialize(InitCallback onInitialized) override;
    void SetRaiseAdEventsOnMainThread(bool enabled) override { raiseOnMainThread_ = enabled; }
    void SetPauseAppWhileAdShows(bool enabled) override { pauseApp_ = enabled; }
    void RunOnMainThread(std::function<void()> task) override;
    void OpenAdInspector(std::function<void(const std::optional<AdError>&)> onClosed) override;
    bool StartRewardedPreload(const PreloadConfiguration& configuration, PreloadCallbacks callbacks) override;
    bool IsRewardedAdAvailable(const std::string& adUnitId) const override;
    std::shared_ptr<FullScreenAd> DequeueRewardedAd(const std::string& adUnitId) override;
    void StopRewardedPreload(const std::string& adUnitId) override;
    void LoadAppOpenAd(const std::string& adUnitId, const AdRequest& request,
                       AppOpenCallback onLoaded) override;
    std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                 AdPosition position) override;
    void UpdateConsentInfo(const ConsentRequestParameters& parameters, ConsentCallback onUpdated) override;
    ConsentStatus GetConsentStatus() const override { return consentStatus_; }
    bool IsConsentFormAvailable() const override;
    void LoadAndShowConsentFormIfRequired(ConsentCallback onDismissed) override;
    bool CanRequestAds() const override;

    // For the front end and tests.
    bool IsInitialized() const { return initialized_; }
    bool IsShowingAd() const { return showing_ != nullptr; }
    void CloseShowingAd(bool completed = true);
    void ClickShowingAd();
    int BufferedRewardedAds(const std::string& adUnitId) const;
    int LiveBannerViews() const;
    int VisibleBannerViews() const;
    int ConsentUpdateRequests() const { return consentUpdates_; }
    std::optional<ConsentRequestParameters> LastConsentRequest() const { return lastConsentRequest_; }
    bool IsConsentFormShowing() const { return static_cast<bool>(pendingForm_); }
    // Ends a form left open by consentFormNeverDismissed, as if the user made a choice.
    void DismissConsentForm();

private:
    class FullScreenAdImpl;
    class BannerViewImpl;

    struct Preload {
        PreloadConfiguration configuration;
        PreloadCallbacks callbacks;
        int buffered = 0;
        bool loading = false;
        uint64_t generation = 0;
    };

    std::optional<AdError> DrawLoadError();
    void FillPreload(const std::string& adUnitId);
    void FinishPreload(const std::string& adUnitId, uint64_t generation);
    void FinishShowing(uint64_t token, bool completed);

    SdkCallbackQueue queue_;
    std::unique_ptr<Random> ownRandom_;
    Random& random_;
    Knobs knobs_;
    bool initialized_ = false;
    bool raiseOnMainThread_ = true;
    bool pauseApp_ = false;
    std::map<std::string, Preload> preloads_;
    std::shared_ptr<FullScreenAdImpl> showing_;
    uint64_t showToken_ = 0;
    std::function<void(const Reward&)> showingReward_;
    std::vector<std::weak_ptr<BannerViewImpl>> banners_;
    uint64_t nextResponseId_ = 1;
    ConsentStatus consentStatus_ = ConsentStatus::Unknown;
    int consentUpdates_ = 0;
    std::optional<ConsentRequestParameters> lastConsentRequest_;
    ConsentCallback pendingForm_;
};

}  // namespace engine::sdk
