#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/sdk/ads/AdNetworkSdk.h"

namespace Pelican {

// A collapsible bottom banner of the ad network SDK shown in place of the mediation banner: while it is
// loaded and collapsible, the mediation banner and the MREC are hidden; when it fails or loads as an
// ordinary banner, the mediation banner comes back.
class AdmobMediationController : public engine::Component {
public:
    using BannerView = engine::sdk::AdNetworkSdk::BannerView;
    static AdmobMediationController* Instance();

    std::string adUnitId = "network-collapsible-banner";
    std::vector<std::shared_ptr<BannerView>> _listBannerView;
    std::shared_ptr<BannerView> currentBannerView;
    bool isLoaded = false;
    std::function<void()> ActAdsLoaded;
    std::function<void()> ActAdsCollabLoaded;

    void Awake() override;
    void OnDestroy() override;

    void LoadBannerAd();
    void DestroyBannerView(bool isForceDestroy);
    void ShowBanner();
    void HideBanner();
    bool IsLoaded() const { return isLoaded; }
    void AutoDestroyCollabBanner();

private:
    void OnLoaded(const std::shared_ptr<BannerView>& view);
    void OnLoadFailed(const engine::sdk::AdNetworkSdk::AdError& error);
};

}  // namespace Pelican
