/*
 * Starts rewarded-ad preloading when the SDK reports that it is ready, then shows buffered ads one
 * at a time. ShowAd takes an ad from the buffer, and the ad's callbacks report its revenue, its
 * reward and its closing, the last two through this component's events. The SDK may call back
 * after the component is gone, so callbacks that use it check a reference first.
 */
#include "services/ads/RewardedPreloadAutoManager.h"

#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/sdk/PlatformServices.h"
#include "services/ads/AdReports.h"
#include "services/ads/GoogleMobileAdsController.h"
#include "services/ads/PelicanAdManager.h"

namespace Pelican {
namespace {
// Needs a running engine, as the current one is used without a null test.
engine::sdk::AdNetworkSdk& Network() {
    return engine::Engine::Current()->System<engine::PlatformServices>().adNetwork();
}
}  // namespace

void RewardedPreloadAutoManager::Awake() {
    engine::Ref<RewardedPreloadAutoManager> self = this;
    // The token is kept so that OnDestroy can take this handler off the static event, which
    // outlives the component.
    readyToken_ = GoogleMobileAdsController::OnGoogleMobileAdsInitialized().Add([self] {
        if (self) self->StartPreloading();
    });
}

void RewardedPreloadAutoManager::OnDestroy() {
    GoogleMobileAdsController::OnGoogleMobileAdsInitialized().Remove(readyToken_);
}

void RewardedPreloadAutoManager::StartPreloading() {
    // Nothing here clears the flag, so a repeated ready event does not start a second preload for
    // the same ad unit.
    if (isPreloading) return;
    isPreloading = true;
    engine::sdk::AdNetworkSdk::PreloadConfiguration config;
    config.adUnitId = _adUnitId;
    config.bufferSize = 3;
    engine::Ref<RewardedPreloadAutoManager> self = this;
    engine::sdk::AdNetworkSdk::PreloadCallbacks cb;
    cb.onAdPreloaded = [self](const std::string&, const engine::sdk::AdNetworkSdk::ResponseInfo&) {
        if (!self) return;
        engine::Log::Info("Reward Ad ready - Button enabled.");
        self->OnActOnAdPreloaded.Invoke();
    };
    cb.onAdFailedToPreload = [self](const std::string&, const engine::sdk::AdNetworkSdk::AdError& error) {
        if (!self) return;
        engine::Log::Info("Reward Ad failed to preload: " + error.message);
        self->OnActAdFailedToPreload.Invoke();
    };
    cb.onAdsExhausted = [](const std::string&) { engine::Log::Info("No more ads in buffer."); };
    Network().StartRewardedPreload(config, cb);
}

bool RewardedPreloadAutoManager::IsAdAvailable() const {
    // The flag is tested first, so the SDK is not asked about the ad unit before preloading has
    // started.
    return isPreloading && Network().IsRewardedAdAvailable(_adUnitId);
}

bool RewardedPreloadAutoManager::ShowAd(const std::string& placeId) {
    // Dequeuing removes the ad from the buffer, so an ad taken here must be shown or it is lost.
    // Null means that none was ready, and no state has changed by then.
    std::shared_ptr<engine::sdk::AdNetworkSdk::FullScreenAd> ad = Network().DequeueRewardedAd(_adUnitId);
    if (!ad) return false;
    startShowVideo = PelicanAdManager::Now();
    // Holds the ad until onClosed releases it, since the local pointer ends with this method while
    // the ad is still on screen.
    showing_ = ad;
    engine::Ref<RewardedPreloadAutoManager> self = this;
    engine::sdk::AdNetworkSdk::FullScreenAd::Callbacks cb;
    cb.onPaid = [self, placeId](const engine::sdk::AdNetworkSdk::AdValue& value) {
        if (!self) return;
        // The SDK gives the value in millionths of a currency unit: 12500 micros become 0.0125.
        float revenue = static_cast<float>(value.valueMicros) / 1000000.0f;
        char line[128];
        std::snprintf(line, sizeof line, "Ad paid: %s %g", value.currencyCode.c_str(),
                      static_cast<double>(revenue));
        engine::Log::Info(line);
        ImpressionData record;
        record.Revenue = revenue;
        record.AdFormat = "video_reward";
        record.CountryCode = value.currencyCode;
        record.NetworkName = "GoogleAdmob";
        record.Placement = placeId;
        AdReports::SendRevenue(record, true);
        // Measures from just before the ad was shown to the paid event, not to the closing of the
        // ad.
        double duration = (PelicanAdManager::Now() - self->startShowVideo).TotalSeconds();
        AdReports::LogAdShowCompleted(placeId, AdReports::kRewarded, "Admob", "GoogleAdmob", revenue,
                                      duration);
    };
    cb.onClosed = [self] {
        if (!self) return;
        // Released before the event is raised, because a listener may show the next ad at once; a
        // later reset would drop that new ad.
        self->showing_.reset();
        self->OnAdRVClose.Invoke();
        engine::Log::Info("Rewarded ad closed");
    };
    // Set before Show, so that no event of the ad can arrive without a handler.
    ad->SetCallbacks(cb);
    ad->Show([self](const engine::sdk::AdNetworkSdk::Reward& reward) {
        if (!self) return;
        char line[160];
        std::snprintf(line, sizeof line, "Rewarded ad granted a reward: %g %s", reward.amount,
                      reward.type.c_str());
        engine::Log::Info(line);
        self->OnActionRV.Invoke(reward);
    });
    // True means that the ad was handed over for showing, not that a reward was earned; the reward
    // arrives through OnActionRV.
    return true;
}

}  // namespace Pelican
