#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "services/ads/NativeAdObject.h"
#include "services/ads/PlacementAdsNative.h"

namespace Pelican {

// Native advertisements through the native-ad plugin: six slots (app-open, interstitial, two collab banners,
// the bottom banner and the fashion banner), the full-screen natives tried before every interstitial, the
// collapsible collab and fashion natives, the native banner and the paid-impression reports.
class NativeAdsMananger : public engine::Component {
public:
    static NativeAdsMananger* Instance();
    static const char* const AdUnitsDefault;

    std::vector<std::string> listAdsUnits;
    std::vector<engine::Ref<NativeAdObject>> listNativeAdObjects;
    engine::Event<> ActCollabClose;
    engine::Event<> OnStartShowAds;
    engine::Event<> OnFinishShowAds;
    bool isShowingAds = false;
    bool isShowingCollab = false;
    bool isInit = false;
    bool isShowBannerBackup = false;
    bool isHideBannerBackup = false;
    int numberShowCollab = 0;
    engine::DateTime startShowVideo;
    bool isCollabClicked = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    void Init();
    bool ShowAds(const std::string& placement, PlacementAdsNative type);
    bool ShowAdCollapsible(const std::string& placement, int clickDelay, PlacementAdsNative type);
    bool ShowAdCollapFashion(const std::string& placement, int clickDelay, PlacementAdsNative type,
                             std::function<void()> onAdsOpen);
    void CloseCollab();
    bool IsLoadedAds(PlacementAdsNative type) const;
    void ShowBanner(int refreshInterval);
    void HideBanner();
    bool IsShowingAds() const { return isShowingAds; }

    NativeAdObject* Slot(PlacementAdsNative type) const;
    // The native banner is on screen (it stands in for the mediation banner at the bottom).
    bool IsBannerShowing() const;

private:
    void OnAdsPaid(const std::string& message);
    void OnBannerLoaded();
    void OnBannerLoadFail();
    void OnAdsCollabClick(const std::string& message);
    void OnFullScreenClosed();
    engine::Routine ShowBannerWhenConfigReady();
    uint64_t googleToken_ = 0;
};

}  // namespace Pelican
