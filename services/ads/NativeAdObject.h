/*
 * Declares the component that keeps one slot's bridge, show callbacks and retry count, and
 * publishes its state through two flags and four events. Init creates the bridge that loading and
 * showing depend on, and the plugin's messages then move the flags and fire the events.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "services/ads/NativeAdBridge.h"

// One native-ad slot: loads its unit through the plugin, shows it full screen, collapsible, doubled or as a
// banner, and loads again by itself after every close and failure with a doubling delay.
class NativeAdObject : public engine::Component {
public:
    // True from a loaded message until the ad closes or a load fails; the show methods need it.
    bool IsAdLoaded = false;
    bool IsShowingAd = false;
    // Carries the plugin's payload unparsed, so the listener has to read it.
    engine::Event<const std::string&> OnAdPaid;
    engine::Event<> OnAdLoaded;
    engine::Event<> OnAdLoadFail;
    engine::Event<const std::string&> OnAdClicked;

    void Awake() override;

    void Init(const std::string& adId);
    void SetNativeAdConfig();
    void LoadAd();
    // True means the request went to the bridge, not that the ad is on screen; onAdOpened reports
    // that.
    bool ShowAd(const std::string& placement, bool randomizeCloseButtonPosition,
                std::function<void()> onAdOpened, std::function<void()> onAdClosed);
    bool ShowAdCollapsible(const std::string& placement, int closeDelay, int clickDelay,
                           bool randomizeCloseButtonPosition, std::function<void()> onAdOpened,
                           std::function<void()> onAdClosed);
    bool ShowAdDouble(const std::string& placement, const std::string& extraAdId,
                      bool randomizeCloseButtonPosition, std::function<void()> onAdOpened,
                      std::function<void()> onAdClosed);
    void ShowAdBanner(int refreshInterval, std::function<void()> onAdOpened, std::function<void()> onAdClosed,
                      int bannerPosition);
    void CloseAdCollapsible();
    void CloseAdBanner();
    int GetBannerHeight();
    void DelayLoadAd();

    const std::string& AdId() const { return _adId; }
    bool IsInitialised() const { return static_cast<bool>(_bridge); }
    int RetryAttempt() const { return _retryAttempt; }
    int PluginObject() const { return _bridge ? _bridge->PluginObject() : 0; }

private:
    void OnMessage(const std::string& method, const std::string& payload);

    std::string _adId;
    std::unique_ptr<NativeAdBridge> _bridge;
    // Callbacks of the last accepted show; the next accepted one replaces both.
    std::function<void()> _onAdOpened;
    std::function<void()> _onAdClosed;
    // Exponent of the next reload delay, set back to 0 by a successful load.
    int _retryAttempt = 0;
};
