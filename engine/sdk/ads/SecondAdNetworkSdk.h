#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine::sdk {

// The second ad network SDK: directly bought rewarded and interstitial ads, each an ad object that loads
// and shows once and reports the revenue of its winning bid, which the ad layer weighs against the mediation
// SDK's. Every callback arrives later on the main thread.
class SecondAdNetworkSdk {
public:
    struct Reward {
        std::string name;
        int amount = 0;
    };

    // The winning bid as the network reports it: the revenue is text (an eCPM), possibly empty.
    struct BidInfo {
        std::string revenue;
        std::string currency;
    };

    class Ad {
    public:
        struct Callbacks {
            std::function<void()> onLoaded;
            std::function<void(int code, const std::string& message)> onLoadFailed;
            std::function<void()> onShown;
            std::function<void(const Reward&)> onRewardEarned;  // rewarded ads only
            std::function<void()> onClicked;
            std::function<void()> onClosed;
        };
        virtual ~Ad() = default;
        virtual void SetCallbacks(Callbacks callbacks) = 0;
        virtual void Load() = 0;
        virtual bool IsLoaded() const = 0;
        virtual void Show() = 0;
        // Bid information of the loaded ad; none when the network gave none.
        virtual std::optional<BidInfo> GetWinningBid() const = 0;
        virtual std::string PlacementId() const = 0;
        virtual bool IsRewarded() const = 0;
        virtual void Destroy() = 0;
    };

    using InitCallback = std::function<void(bool success, const std::string& message)>;

    virtual ~SecondAdNetworkSdk() = default;

    virtual void Initialize(const std::string& appId, InitCallback onDone) = 0;
    virtual bool IsInitialized() const = 0;
    virtual std::shared_ptr<Ad> CreateRewardedAd(const std::string& placementId) = 0;
    virtual std::shared_ptr<Ad> CreateInterstitialAd(const std::string& placementId) = 0;
};

}  // namespace engine::sdk
