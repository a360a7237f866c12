/*
 * Routes requests for native ads to a list of slots indexed by PlacementAdsNative, and turns the
 * slots' events into banner, collab and revenue handling. Start subscribes to the slots and to the
 * mobile ads initialisation event; that event runs Init, which gives the slots their units, and
 * until then the show methods refuse. The bool a show method returns tells the caller whether to
 * fall back to another ad, so true can also mean that nothing needs to be shown.
 */
#include "services/ads/NativeAdsMananger.h"

#include <cmath>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdPaidEvent.h"
#include "services/ads/AdPlayerData.h"
#include "services/ads/AdReports.h"
#include "services/ads/AdSettings.h"
#include "services/ads/GoogleMobileAdsController.h"
#include "services/ads/NativeBannerPosition.h"
#include "services/ads/PelicanAdManager.h"
#include "services/analytics/GameService.h"

namespace Pelican {
namespace {
engine::Ref<NativeAdsMananger> g_nativeAdsMananger;

// Splits at commas and trims spaces and tabs. Blank items are kept so that later units hold their
// slot index: "a, ,b" gives "a", "" and "b". An empty text gives an empty list, and a trailing
// comma adds no item.
std::vector<std::string> SplitUnits(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ',')) {
        size_t a = item.find_first_not_of(" \t");
        size_t b = item.find_last_not_of(" \t");
        out.push_back(a == std::string::npos ? std::string() : item.substr(a, b - a + 1));
    }
    return out;
}

// Collab and fashion slots count as full screen too, so showing one of them also saves the ad info
// and restarts the show clock.
bool IsFullScreenSlot(PlacementAdsNative type) {
    return type != PlacementAdsNative::BANNER;
}
}  // namespace

// The order matters, because Init gives item i to slot i.
const char* const NativeAdsMananger::AdUnitsDefault =
    "native-app-open,native-interstitial,native-collab-1,native-collab-2,native-banner,native-fashion";

NativeAdsMananger* NativeAdsMananger::Instance() {
    return g_nativeAdsMananger.get();
}

void NativeAdsMananger::Awake() {
    // The first live instance stays registered. A later one leaves it in place, and OnDestroy
    // clears the reference only for the instance that holds it.
    if (g_nativeAdsMananger && g_nativeAdsMananger.get() != this) return;
    g_nativeAdsMananger = this;
}

void NativeAdsMananger::OnDestroy() {
    if (g_nativeAdsMananger.get() == this) g_nativeAdsMananger.reset();
    // A zero token means Start has not subscribed yet, so there is nothing to remove.
    if (googleToken_) GoogleMobileAdsController::OnGoogleMobileAdsInitialized().Remove(googleToken_);
}

NativeAdObject* NativeAdsMananger::Slot(PlacementAdsNative type) const {
    size_t i = static_cast<size_t>(type);
    // An index past the end gives null, just as an empty list entry does, so callers need a single
    // null check.
    return i < listNativeAdObjects.size() ? listNativeAdObjects[i].get() : nullptr;
}

void NativeAdsMananger::Start() {
    // The handlers keep this handle and test it before use, so an event that arrives once it is
    // empty is ignored.
    engine::Ref<NativeAdsMananger> self = this;
    for (auto& slot : listNativeAdObjects) {
        if (!slot) continue;
        slot->OnAdPaid.Add([self](const std::string& m) {
            if (self) self->OnAdsPaid(m);
        });
    }
    if (NativeAdObject* banner = Slot(PlacementAdsNative::BANNER)) {
        banner->OnAdLoaded.Add([self] {
            if (self) self->OnBannerLoaded();
        });
        banner->OnAdLoadFail.Add([self] {
            if (self) self->OnBannerLoadFail();
        });
    }
    for (PlacementAdsNative t : {PlacementAdsNative::NATIVE_COLLAB_1, PlacementAdsNative::NATIVE_COLLAB_2,
                                 PlacementAdsNative::COLLAP_FASHION_MODE}) {
        if (NativeAdObject* s = Slot(t))
            s->OnAdClicked.Add([self](const std::string& m) {
                if (self) self->OnAdsCollabClick(m);
            });
    }
    // Subscribed last, so the slots already have their handlers when Init starts the first loads.
    googleToken_ = GoogleMobileAdsController::OnGoogleMobileAdsInitialized().Add([self] {
        if (self) self->Init();
    });
}

void NativeAdsMananger::Init() {
    // Runs once; a second pass would give each slot a new bridge while the old one may still be
    // loading or showing an ad.
    if (isInit) return;
    isInit = true;
    std::string units = AdSettings::GetString("config_ad_units_native", AdUnitsDefault);
    engine::Log::Info("native ad units: " + units);
    listAdsUnits = SplitUnits(units);
    // With the units "a,,c" and six slots, slots 0 and 2 are initialised, while 1, 3, 4 and 5 are
    // skipped with a warning.
    for (size_t i = 0; i < listNativeAdObjects.size(); ++i) {
        NativeAdObject* slot = listNativeAdObjects[i].get();
        if (!slot) continue;
        if (i >= listAdsUnits.size() || listAdsUnits[i].empty()) {
            // A shorter remote list leaves the remaining slots unloaded; their requests fall back.
            engine::Log::Warning("No native ad unit for slot " + std::to_string(i) +
                                 "; the slot stays unloaded.");
            continue;
        }
        slot->Init(listAdsUnits[i]);
    }
}

bool NativeAdsMananger::ShowAds(const std::string& placement, PlacementAdsNative type) {
    engine::Log::Info("start show native full screen " + placement);
    if (!isInit) return false;
    // True stops a caller such as NativeThenInterstitial from going on to an interstitial, which
    // is right when ads are removed. The show-max case returns false so that the caller does go
    // on.
    if (AdPlayerData::IsNoAds()) return true;
    if (AdPlayerData::IsShowMax()) return false;
    // A native is already up, so the request counts as handled and no second ad is put over it.
    if (isShowingAds) return true;
    NativeAdObject* slot = Slot(type);
    if (!slot) return false;
    if (IsFullScreenSlot(type)) {
        // An app-open request made during a collab also counts as handled, which keeps a fallback
        // ad from covering the collab.
        if (type == PlacementAdsNative::AOA && isShowingCollab) return true;
        AdPlayerData::SaveAdInfo(placement, AdReports::kNative, "unknown");
        // OnAdsPaid measures the show's duration from this moment.
        startShowVideo = PelicanAdManager::Now();
    }
    engine::Ref<NativeAdsMananger> self = this;
    // The flag holds from the slot's acceptance until OnFullScreenClosed, and stays false when the
    // slot has no ad loaded.
    isShowingAds = slot->ShowAd(
        placement, true, [placement] { engine::Log::Info("native full screen opened " + placement); },
        [self] {
            if (self) self->OnFullScreenClosed();
        });
    if (isShowingAds) {
        OnStartShowAds.Invoke();
        return true;
    }
    return false;
}

// Clears the flag before the listeners run, so one of them may show the next ad. The caps restart
// here, which makes them count from the close of the ad and not from its opening.
void NativeAdsMananger::OnFullScreenClosed() {
    isShowingAds = false;
    PelicanAdManager::ResetCappingTimeAds();
    OnFinishShowAds.Invoke();
}

bool NativeAdsMananger::ShowAdCollapsible(const std::string& placement, int clickDelay,
                                          PlacementAdsNative type) {
    if (!isInit) return false;
    if (AdPlayerData::IsNoAds()) return true;
    if (AdPlayerData::IsShowMax()) return false;
    NativeAdObject* slot = Slot(type);
    if (!slot) return false;
    if (IsFullScreenSlot(type)) {
        AdPlayerData::SaveAdInfo(placement, AdReports::kNative, "unknown");
        startShowVideo = PelicanAdManager::Now();
    }
    // Set by the request itself and not only by a click, so the next return to the app closes the
    // collabs through OnApplicationPause.
    isCollabClicked = true;
    engine::Ref<NativeAdsMananger> self = this;
    // Two collabs can be open together, so the callbacks count them. With two open, the first
    // close takes the count from 2 to 1 and stays silent; the second reaches 0 and fires
    // ActCollabClose.
    return slot->ShowAdCollapsible(
        placement, 3, clickDelay, true,
        [self] {
            if (!self) return;
            self->isShowingCollab = true;
            self->numberShowCollab++;
            if (AdManager* ads = AdManager::Instance()) ads->ShowMREC(false);
        },
        [self] {
            if (!self) return;
            // The collab cap counts from the close, so a long view does not use up the waiting
            // time.
            PelicanAdManager::cappedTimeCollab() = PelicanAdManager::Now();
            self->isShowingCollab = false;
            self->numberShowCollab--;
            if (self->numberShowCollab <= 0) self->ActCollabClose.Invoke();
        });
}

// Works like ShowAdCollapsible but leaves the collab count, the MREC and the collab clock alone,
// and runs onAdsOpen once the ad opens. The true returned when ads are removed does not run
// onAdsOpen, so a caller that grants a reward there has to handle that case first, as
// ShowBannerCollabFashion does.
bool NativeAdsMananger::ShowAdCollapFashion(const std::string& placement, int clickDelay,
                                            PlacementAdsNative type, std::function<void()> onAdsOpen) {
    if (!isInit) return false;
    if (AdPlayerData::IsNoAds()) return true;
    if (AdPlayerData::IsShowMax()) return false;
    NativeAdObject* slot = Slot(type);
    if (!slot) {
        engine::Log::Warning("Error" + placement);
        return false;
    }
    if (IsFullScreenSlot(type)) {
        AdPlayerData::SaveAdInfo(placement, AdReports::kNative, "unknown");
        startShowVideo = PelicanAdManager::Now();
    }
    isCollabClicked = true;
    engine::Ref<NativeAdsMananger> self = this;
    return slot->ShowAdCollapsible(
        placement, 3, clickDelay, true,
        [self, onAdsOpen] {
            if (!self) return;
            self->isShowingCollab = true;
            if (onAdsOpen) onAdsOpen();
        },
        [self] {
            if (self) self->isShowingCollab = false;
        });
}

// Asks all three collapsible slots to close without checking which are open. The showing state
// changes later, when each slot's closed message arrives.
void NativeAdsMananger::CloseCollab() {
    isCollabClicked = false;
    for (PlacementAdsNative t : {PlacementAdsNative::COLLAP_FASHION_MODE, PlacementAdsNative::NATIVE_COLLAB_1,
                                 PlacementAdsNative::NATIVE_COLLAB_2})
        if (NativeAdObject* s = Slot(t)) s->CloseAdCollapsible();
}

// Tells whether a native could really be shown, so it answers false when ads are removed, where
// ShowAds answers true.
bool NativeAdsMananger::IsLoadedAds(PlacementAdsNative type) const {
    if (AdPlayerData::IsNoAds() || AdPlayerData::IsShowMax()) return false;
    NativeAdObject* slot = Slot(type);
    return slot && slot->IsAdLoaded;
}

void NativeAdsMananger::ShowBanner(int refreshInterval) {
    if (!isInit || AdPlayerData::IsNoAds() || AdPlayerData::IsShowMax()) return;
    // No callbacks are needed, since IsBannerShowing reads the state from the slot itself.
    if (NativeAdObject* s = Slot(PlacementAdsNative::BANNER))
        s->ShowAdBanner(refreshInterval, {}, {}, static_cast<int>(NativeBannerPosition::Bottom));
}

bool NativeAdsMananger::IsBannerShowing() const {
    NativeAdObject* s = Slot(PlacementAdsNative::BANNER);
    return s && s->IsShowingAd;
}

void NativeAdsMananger::HideBanner() {
    if (!isInit || AdPlayerData::IsNoAds() || AdPlayerData::IsShowMax()) return;
    if (NativeAdObject* s = Slot(PlacementAdsNative::BANNER)) s->CloseAdBanner();
}

void NativeAdsMananger::OnBannerLoaded() {
    // The slot loads again after a close or a failure, so this event can repeat; the flag lets
    // only the first load start the routine.
    if (isHideBannerBackup) return;
    isHideBannerBackup = true;
    StartCoroutine(ShowBannerWhenConfigReady());
}

// Holds the banner back until GameService exists and reports its configuration done, and only then
// reads the two banner settings. A missing service counts as not ready, so the routine goes on
// waiting.
engine::Routine NativeAdsMananger::ShowBannerWhenConfigReady() {
    co_await engine::NextFrame();
    co_await engine::EndOfFrame();
    co_await engine::WaitUntil([] {
        GameService* gs = GameService::Instance();
        return gs && gs->IsGetConfigDone;
    });
    if (AdSettings::GetBool("config_show_banner_native", true)) {
        int refresh = static_cast<int>(AdSettings::GetDouble("config_time_refresh_banner_native", 10));
        ShowBanner(refresh);
        if (AdManager* ads = AdManager::Instance()) ads->HideBanner();
    }
}

void NativeAdsMananger::OnBannerLoadFail() {
    // The slot keeps retrying, so failures can repeat; only the first one asks the ad manager for
    // its banner.
    if (isShowBannerBackup) return;
    isShowBannerBackup = true;
    if (AdManager* ads = AdManager::Instance()) ads->ShowBanner();
}

void NativeAdsMananger::OnAdsCollabClick(const std::string& message) {
    engine::Log::Info("native collab clicked " + message);
    // Restarting this clock keeps IsCappingTimeAOAResume true for a while, ten seconds by default,
    // which covers a quick return from the clicked ad.
    PelicanAdManager::cappingTimeAOAResume() = PelicanAdManager::Now();
    isCollabClicked = true;
}

void NativeAdsMananger::OnApplicationPause(bool paused) {
    if (!paused && isCollabClicked) CloseCollab();
}

void NativeAdsMananger::OnAdsPaid(const std::string& message) {
    AdPaidEvent paid;
    if (!AdPaidEvent::TryParse(message, paid)) {
        engine::Log::Warning("A native paid message could not be read; it is dropped.");
        return;
    }
    engine::Log::Info("native paid " + paid.NetworkName + " " + paid.AdUnitIdentifier + " " + paid.Placement +
                      " " + paid.AdFormat + " micros " + std::to_string(paid.RevenueMicros()));
    AdReports::SendNativeRevenue(paid);
    // Revenue is sent for each message that parses, but the show report leaves out the banner:
    // ShowBanner does not set startShowVideo, so a duration would be measured from some other ad.
    if (paid.Placement == "banner" || !AdReports::HubReady()) return;
    // Runs from the show request to this paid message, not to the close of the ad.
    double duration = (PelicanAdManager::Now() - startShowVideo).TotalSeconds();
    AdReports::LogAdShowCompleted(paid.Placement, AdReports::kNative, "admob", paid.NetworkName, paid.Revenue,
                                  duration);
    AdReports::ReportCameBack(paid.NetworkName);
}

}  // namespace Pelican
