/*
 * Runs one native ad slot around a NativeAdBridge. Init creates the bridge, registers the message
 * names and starts the first load, and the plugin's answers come back as named messages through
 * OnMessage. That handler sets IsAdLoaded, which the load and show methods read, fires the events
 * and schedules the next load through DelayLoadAd. Init has to come first, because LoadAd and
 * DelayLoadAd do nothing without a bridge.
 */
#include "services/ads/NativeAdObject.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "services/ads/AdSettings.h"

void NativeAdObject::Awake() {
    // DelayLoadAd schedules the load by this name, so the string has to match the one it passes to
    // Invoke.
    RegisterInvokable("LoadAd", [this] { LoadAd(); });
}

void NativeAdObject::Init(const std::string& adId) {
    _adId = adId;
    engine::Ref<NativeAdObject> self = this;
    _bridge = std::make_unique<NativeAdBridge>(gameObject()->name(),
                                               [self](const std::string& method, const std::string& payload) {
                                                   if (self) self->OnMessage(method, payload);
                                               });
    // OnMessage compares against these same strings; a name changed on one side only would leave
    // its message unhandled.
    _bridge->SetAdLoadedListener("OnNativeAdLoaded");
    _bridge->SetAdOpenedListener("OnNativeAdOpened");
    _bridge->SetAdLoadFailListener("OnNativeAdLoadFail");
    _bridge->SetAdClosedListener("OnNativeAdClosed");
    _bridge->SetAdPaidListener("OnNativeAdPaid");
    _bridge->SetAdClickListener("OnNativeAdClick");
    SetNativeAdConfig();
    LoadAd();
}

void NativeAdObject::SetNativeAdConfig() {
    if (_bridge) _bridge->setNativeAdConfig(Pelican::AdSettings::GetString("corvid_native_config", ""));
}

void NativeAdObject::LoadAd() {
    // A loaded ad is kept until it closes or a load fails, so a delayed call that arrives while
    // one is ready does nothing.
    if (!_bridge || IsAdLoaded) return;
    _bridge->LoadNativeAd(_adId);
}

bool NativeAdObject::ShowAd(const std::string& placement, bool randomize, std::function<void()> onAdOpened,
                            std::function<void()> onAdClosed) {
    // Without a loaded ad the new callbacks are dropped, those of the last accepted show stay
    // stored, and another load is scheduled.
    if (!IsAdLoaded) {
        DelayLoadAd();
        return false;
    }
    _onAdOpened = std::move(onAdOpened);
    _onAdClosed = std::move(onAdClosed);
    _bridge->ShowNativeAd(placement, 3, randomize);
    return true;
}

bool NativeAdObject::ShowAdCollapsible(const std::string& placement, int closeDelay, int clickDelay,
                                       bool randomize, std::function<void()> onAdOpened,
                                       std::function<void()> onAdClosed) {
    if (!IsAdLoaded) {
        DelayLoadAd();
        return false;
    }
    _onAdOpened = std::move(onAdOpened);
    _onAdClosed = std::move(onAdClosed);
    _bridge->ShowNativeAdCollapsible(placement, closeDelay, clickDelay, randomize);
    return true;
}

bool NativeAdObject::ShowAdDouble(const std::string& placement, const std::string& extraAdId, bool randomize,
                                  std::function<void()> onAdOpened, std::function<void()> onAdClosed) {
    if (!IsAdLoaded) {
        DelayLoadAd();
        return false;
    }
    _onAdOpened = std::move(onAdOpened);
    _onAdClosed = std::move(onAdClosed);
    _bridge->ShowNativeAdDouble(placement, extraAdId, 3, randomize);
    return true;
}

void NativeAdObject::ShowAdBanner(int refreshInterval, std::function<void()> onAdOpened,
                                  std::function<void()> onAdClosed, int bannerPosition) {
    // Unlike the other show methods, this one schedules no load when the slot is empty.
    if (!IsAdLoaded) return;
    _onAdOpened = std::move(onAdOpened);
    _onAdClosed = std::move(onAdClosed);
    _bridge->ShowNativeAdBanner(refreshInterval, bannerPosition);
}

void NativeAdObject::CloseAdCollapsible() {
    if (_bridge) _bridge->CloseNativeAdCollapsible();
}

void NativeAdObject::CloseAdBanner() {
    if (_bridge) _bridge->CloseNativeAdBanner();
}

int NativeAdObject::GetBannerHeight() {
    return IsAdLoaded && _bridge ? _bridge->GetNativeBannerHeight() : 0;
}

void NativeAdObject::DelayLoadAd() {
    if (!_bridge) return;  // a slot without a unit stays unloaded
    // The exponent stops at 6, so the delays run 1, 2, 4, 8, 16, 32 and then stay at 64.
    float delay = static_cast<float>(std::pow(2.0, std::min(6, _retryAttempt)));
    Invoke("LoadAd", delay);
    _retryAttempt++;
}

void NativeAdObject::OnMessage(const std::string& method, const std::string& payload) {
    engine::Log::Info("[NativeAd] [" + _adId + "] " + method + (payload.empty() ? "" : " " + payload));
    if (method == "OnNativeAdLoaded") {
        // The state is updated before the event, so listeners already see a loaded slot, and the
        // next delay starts from 1 again.
        IsAdLoaded = true;
        _retryAttempt = 0;
        OnAdLoaded.Invoke();
    } else if (method == "OnNativeAdOpened") {
        IsShowingAd = true;
        if (_onAdOpened) _onAdOpened();
    } else if (method == "OnNativeAdLoadFail") {
        IsAdLoaded = false;
        OnAdLoadFail.Invoke();
        DelayLoadAd();
    } else if (method == "OnNativeAdPaid") {
        OnAdPaid.Invoke(payload);
    } else if (method == "OnNativeAdClosed") {
        IsAdLoaded = false;
        IsShowingAd = false;
        // The copy keeps the function alive while it runs, even if the callback leads to a new
        // _onAdClosed being stored.
        auto closed = _onAdClosed;
        if (closed) closed();
        // This relies on IsAdLoaded having been cleared above; otherwise LoadAd would return at
        // once when the delay ends.
        DelayLoadAd();
    } else if (method == "OnNativeAdClick") {
        OnAdClicked.Invoke(payload);
    }
}
