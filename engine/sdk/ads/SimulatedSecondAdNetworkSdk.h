#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/Random.h"
#include "engine/sdk/ads/RewardMisbehaviour.h"
#include "engine/sdk/ads/SdkCallbackQueue.h"
#include "engine/sdk/ads/SecondAdNetworkSdk.h"

namespace engine::sdk {

// A second ad network that serves placeholder ads. Fill is drawn from the given random source; callbacks are
// posted to the main-thread dispatcher. Ad objects it creates must not outlive it.
class SimulatedSecondAdNetworkSdk : public SecondAdNetworkSdk {
public:
    struct Knobs {
        double initLatency = 0.3;
        bool initFails = false;
        double loadLatency = 1.0;
        float fillRate = 1.0f;
        bool forceNoFill = false;
        std::optional<int> loadErrorCode;  // every load fails with this code
        double showLatency = 0.1;
        std::optional<double> autoCloseSeconds = 2.0;  // none: the ad stays until CloseShowingAd
        bool showFails = false;                        // a show closes at once without being shown
        RewardMisbehaviour rewardMisbehaviour = RewardMisbehaviour::None;
        Reward reward{"reward", 1};
        // Revenue text of the winning bid given to the next loads; none: no bid information.
        std::optional<std::string> winningBidRevenue = std::string("0.015");
        std::string bidCurrency = "USD";
    };

    SimulatedSecondAdNetworkSdk(MainThreadDispatcher& dispatcher, Random& random);
    SimulatedSecondAdNetworkSdk(MainThreadDispatcher& dispatcher, uint32_t seed);
    ~SimulatedSecondAdNetworkSdk() override;

    Knobs& knobs() { return knobs_; }

    void Initialize(const std::string& appId, InitCallback onDone) override;
    bool IsInitialized() const override { return initialized_; }
    std::shared_ptr<Ad> CreateRewardedAd(const std::string& placementId) override;
    std::shared_ptr<Ad> CreateInterstitialAd(const std::string& placementId) override;

    // For the front end and tests.
    bool IsShowingAd() const { return showing_ != nullptr; }
    void CloseShowingAd(bool completed = true);
    void ClickShowingAd();
    int LoadRequests() const { return loadRequests_; }

private:
    class AdImpl;

    void Finish(uint64_t token, bool completed);

    SdkCallbackQueue queue_;
    std::unique_ptr<Random> ownRandom_;
    Random& random_;
    Knobs knobs_;
    bool initialized_ = false;
    std::shared_ptr<AdImpl> showing_;
    uint64_t showToken_ = 0;
    int loadRequests_ = 0;
};

}  // namespace engine::sdk
