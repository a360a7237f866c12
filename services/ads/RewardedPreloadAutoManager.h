#pragma once

#include <memory>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/sdk/ads/AdNetworkSdk.h"

namespace Pelican {

// Keeps a buffer of three preloaded rewarded ads of the ad network SDK, started once the SDK is ready.
class RewardedPreloadAutoManager : public engine::Component {
public:
    std::string _adUnitId = "network-rewarded";
    engine::Event<> OnAdRVClose;
    engine::Event<const engine::sdk::AdNetworkSdk::Reward&> OnActionRV;
    engine::Event<> OnActAdFailedToPreload;
    engine::Event<> OnActOnAdPreloaded;
    bool isPreloading = false;
    engine::DateTime startShowVideo;

    void Awake() override;
    void OnDestroy() override;

    void StartPreloading();
    // Takes one ad out of the buffer and shows it; false when the buffer is empty.
    bool ShowAd(const std::string& placeId);
    bool IsAdAvailable() const;

private:
    std::shared_ptr<engine::sdk::AdNetworkSdk::FullScreenAd> showing_;
    uint64_t readyToken_ = 0;
};

}  // namespace Pelican
