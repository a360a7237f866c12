#pragma once

#include <functional>
#include <string>
#include <vector>

// The calls into the native-ad plugin's manager class for one ad slot. Where the plugin does not exist,
// every call does nothing and the banner height is 0. The plugin's messages for the listener object are
// handed to the receiver given at creation.
class NativeAdBridge {
public:
    using Receiver = std::function<void(const std::string& method, const std::string& payload)>;

    NativeAdBridge(const std::string& listenerObject, Receiver receiver);
    ~NativeAdBridge();
    NativeAdBridge(const NativeAdBridge&) = delete;
    NativeAdBridge& operator=(const NativeAdBridge&) = delete;

    void SetAdLoadedListener(const std::string& name);
    void SetAdOpenedListener(const std::string& name);
    void SetAdLoadFailListener(const std::string& name);
    void SetAdClosedListener(const std::string& name);
    void SetAdPaidListener(const std::string& name);
    void SetAdClickListener(const std::string& name);
    void LoadNativeAd(const std::string& adUnitId);
    void ShowNativeAd(const std::string& adPlacement, int closeDelay, bool randomizeCloseButtonPosition);
    void ShowNativeAdDouble(const std::string& adPlacement, const std::string& extraAdId, int closeDelay,
                            bool randomizeCloseButtonPosition);
    void ShowNativeAdCollapsible(const std::string& adPlacement, int closeDelay, int clickDelay,
                                 bool randomizeCloseButtonPosition);
    void CloseNativeAdCollapsible();
    void ShowNativeAdBanner(int refreshInterval, int bannerPosition);
    int GetNativeBannerHeight();
    void CloseNativeAdBanner();
    void setNativeAdConfig(const std::string& config);

    // The plugin object of this bridge (0 off Android), for the front end and tests.
    int PluginObject() const { return _adManager; }

private:
    void Call(const std::string& method, const std::vector<std::string>& args);
    std::string listener_;
    int _adManager = 0;
};
