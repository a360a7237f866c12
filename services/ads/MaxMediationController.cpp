/*
 * Drives the mediation SDK's interstitial, rewarded, banner, MREC and app-open units for one
 * controller component. Init starts the SDK, whose answer leads to OnSdkInitialized, where
 * callbacks are wired per format. The show methods set isAdsShowing and, for interstitial and
 * rewarded ads, the start time before they call the SDK; the callbacks later clear the flag,
 * request further ads, grant rewards and send reports. OnApplicationPause reads the same flag with
 * two shared Helper flags to decide on an ad when the player returns.
 */
#include "services/ads/MaxMediationController.h"

#include <algorithm>
#include <cmath>
#include <locale>
#include <sstream>

#include "core/utilities/Helper.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/sdk/PlatformServices.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdPlayerData.h"
#include "services/ads/AdReports.h"
#include "services/ads/AdSettings.h"
#include "services/ads/NativeAdsMananger.h"
#include "services/ads/PelicanAdManager.h"

namespace Pelican {

using Helper = Utilities::Helper;

namespace {

// The colour is packed as red, green, blue, alpha from the high byte down, so only the alpha byte
// is set.
constexpr unsigned kOpaqueBlack = 0x000000FFu;

AdManager* Manager() {
    return AdManager::Instance();
}

// The format is a separate argument because the banner is recorded as "banner" whatever its info
// says, while other callers pass info.format.
ImpressionData Record(const engine::sdk::MediationSdk::AdInfo& info, const std::string& country,
                      const std::string& format) {
    return ImpressionData{country, info.networkName, info.adUnitId, info.placement, info.revenue, format};
}

}  // namespace

// The wait doubles with each failure and stops growing at the sixth: 1 gives 2 seconds, 3 gives 8,
// and 6 or more give 64. Callers raise their counter first, so the shortest wait they get is 2
// seconds.
float MaxMediationController::RetryDelay(int attempts) {
    return static_cast<float>(std::pow(2.0, std::min(6, attempts)));
}

// Centres a 300 by 250 unit box horizontally and lifts it above the bottom edge by k units, where
// k shrinks as the density grows. For a safe area at 0, 0 of 1080 by 1920 and d = 2, k is 150:
// outX = (1080 - 600) / 2 / 2 = 120 and outY = (1920 - 500 - 300) / 1.7, about 659. The divisor d
// - 0.3 means d must be above 0.3, which CreateMRec ensures.
void MaxMediationController::MrecPosition(float x, float y, float width, float height, float d, float& outX,
                                          float& outY) {
    float k = d < 1.5f ? 250.0f : d < 2.0f ? 170.0f : d < 3.0f ? 150.0f : 130.0f;
    outX = (x + (width - 300.0f * d) * 0.5f) / d;
    outY = (y + height - 250.0f * d - k * d) / (d - 0.3f);
}

MaxMediationController::Sdk& MaxMediationController::MediationSdk() const {
    return engine().System<engine::PlatformServices>().mediation();
}

// Failed loads are retried through Invoke, which finds the call by these names. The lambdas call
// virtual methods, so a derived controller's override is what runs.
void MaxMediationController::Awake() {
    RegisterInvokable("LoadInterstitial", [this] { LoadInterstitial(); });
    RegisterInvokable("LoadRewardedAd", [this] { LoadRewardedAd(); });
}

double MaxMediationController::SecondsSinceShow() const {
    return (PelicanAdManager::Now() - startShowVideo).TotalSeconds();
}

// ---------------------------------------------------------------- start-up

void MaxMediationController::Init() {
    auto& platform = engine().System<engine::PlatformServices>();
    Sdk& sdk = platform.mediation();
    // The user id is handed over before Initialize, so the SDK starts with it already set.
    sdk.SetUserId(platform.attribution().GetAttributionId());
    engine::Ref<MaxMediationController> self = this;
    sdk.Initialize([self](const Sdk::Configuration&) {
        if (self) self->OnSdkInitialized();
    });
    // Set as soon as start-up is requested, without waiting for the SDK's answer. It marks this
    // controller as the one in use, while initialised_ tells whether the answer has come.
    isInit = true;
}

void MaxMediationController::OnSdkInitialized() {
    // A repeated SDK answer must not wire the callbacks or request the first ads again.
    if (initialised_) return;
    initialised_ = true;
    // App-open ads have no bit tested here, so they are set up whatever TypeAdsUse holds.
    SetUpAppOpen();
    engine::Log::Info("MAX SDK Initialized");
    if (HasFlag(TypeAdsUse, TypeAdsMax::Inter)) SetUpInterstitial();
    if (HasFlag(TypeAdsUse, TypeAdsMax::Reward)) SetUpRewarded();
    if (HasFlag(TypeAdsUse, TypeAdsMax::Banner)) SetUpBanner();
    if (HasFlag(TypeAdsUse, TypeAdsMax::MRec)) SetUpMRec();
}

void MaxMediationController::SetUpAppOpen() {
    engine::Ref<MaxMediationController> self = this;
    Sdk::Callbacks cb;
    cb.onHidden = [self](const Sdk::AdInfo&) {
        if (!self) return;
        self->isAdsShowing = false;
        self->MediationSdk().LoadAppOpenAd(self->AppOpenAdUnitId);
        PelicanAdManager::InitCappingTime();
    };
    cb.onDisplayFailed = [self](const Sdk::AdInfo&, const Sdk::Error&) {
        // An ad that failed to display is replaced by a new request, so the next ShowAdIfReady can
        // find one.
        if (self) self->MediationSdk().LoadAppOpenAd(self->AppOpenAdUnitId);
    };
    cb.onRevenuePaid = [self](const Sdk::AdInfo& info) {
        if (self) self->OnPaidImpression(info);
    };
    MediationSdk().SetCallbacks(Sdk::Format::AppOpen, cb);
    MediationSdk().LoadAppOpenAd(AppOpenAdUnitId);
}

void MaxMediationController::SetUpInterstitial() {
    // Players without ads get no interstitial, banner or MREC wiring. Rewarded ads have no such
    // test and stay available to them. Only callbacks are set here; unlike SetUpRewarded, this
    // method requests no first ad.
    if (AdPlayerData::IsNoAds()) return;
    engine::Ref<MaxMediationController> self = this;
    Sdk::Callbacks cb;
    cb.onLoaded = [self](const Sdk::AdInfo&) {
        if (self) self->interstitialRetryAttempt = 0;
    };
    cb.onLoadFailed = [self](const std::string&, const Sdk::Error&) {
        if (!self) return;
        // Counted before the delay is computed: the first failure waits 2 seconds, the second 4. A
        // successful load sets the counter back to 0, so the waits start short again.
        self->interstitialRetryAttempt++;
        self->Invoke("LoadInterstitial", RetryDelay(self->interstitialRetryAttempt));
    };
    cb.onDisplayFailed = [self](const Sdk::AdInfo&, const Sdk::Error&) {
        if (!self) return;
        self->isAdsShowing = false;
        self->LoadInterstitial();
    };
    cb.onClicked = [self](const Sdk::AdInfo& info) {
        if (!self) return;
        self->interstitialRetryAttempt = 0;
        AdReports::AttributionEvent("event_interstitial_ad_clicked", "interstitial_ad_clicked",
                                    "interstitial_ad_clicked");
        AdReports::LogAdButtonClicked(info.placement, AdReports::kInterstitial,
                                      AdReports::kStatusLoadSucceeded);
    };
    cb.onDisplayed = [self](const Sdk::AdInfo& info) {
        if (self) self->Note("InterstitialDisplayedEvent");
        AdReports::AttributionEvent("event_interstitial_ad_impression", "event_interstitial_ad_impression",
                                    "event_interstitial_ad_impression");
        AdReports::LogAdShowStart(info.placement, AdReports::kInterstitial, "max", info.networkName);
    };
    cb.onHidden = [self](const Sdk::AdInfo& info) {
        if (self) self->OnInterstitialDismissed(info);
    };
    cb.onRevenuePaid = [self](const Sdk::AdInfo& info) {
        if (self) self->OnPaidImpression(info);
    };
    MediationSdk().SetCallbacks(Sdk::Format::Interstitial, cb);
}

void MaxMediationController::OnInterstitialDismissed(const Sdk::AdInfo& info) {
    Note("Interstitial dismissed");
    // The next interstitial is requested first, so it can load while the rewards and reports below
    // are handled.
    LoadInterstitial();
    isAdsShowing = false;
    if (isBackupInter) {
        // Cleared before the reward is raised, so a reward handler that calls SetInterBackup for a
        // later ad does not have its request wiped out. It also limits one backup request to one
        // reward.
        isBackupInter = false;
        if (AdManager* m = Manager()) m->RaiseGetReward();
    }
    AfterInterstitialReward();
    PelicanAdManager::ResetCappingTimeAds();
    // The duration runs from the moment just before the SDK's show call to this callback, so it
    // includes the time the ad took to appear.
    AdReports::LogAdShowCompleted(info.placement, AdReports::kInterstitial, "max", info.networkName,
                                  info.revenue, SecondsSinceShow());
    AdReports::ReportCameBack(info.networkName);
}

void MaxMediationController::SetUpRewarded() {
    // Here the plain controller retries by its own LoadRewardedAd and asks for the next ad both
    // after a failed display and after a dismissal.
    WireMediationRewarded({"LoadRewardedAd", true, true});
    // The first rewarded ad is asked for here, so the first request after start-up can find one ready.
    LoadRewardedAd();
}

// Wires the rewarded unit for both the plain and the preloading controller; the rule carries what
// differs between them. The reward and the dismissal are separate callbacks and may come in either
// order, so neither relies on the other having run.
void MaxMediationController::WireMediationRewarded(const RewardedUnitRule& rule) {
    engine::Ref<MaxMediationController> self = this;
    Sdk::Callbacks cb;
    cb.onLoaded = [self](const Sdk::AdInfo&) {
        if (!self) return;
        engine::Log::Info("Rewarded ad loaded");
        self->rewardedRetryAttempt = 0;
    };
    // The callbacks run long after this call, when the caller's temporary rule is gone. They
    // therefore capture copies of its fields, not the reference.
    std::string retryCall = rule.retryCall;
    cb.onLoadFailed = [self, retryCall](const std::string&, const Sdk::Error&) {
        if (!self) return;
        self->rewardedRetryAttempt++;
        self->Invoke(retryCall, RetryDelay(self->rewardedRetryAttempt));
    };
    bool reloadAfterDisplayFailure = rule.reloadAfterDisplayFailure;
    cb.onDisplayFailed = [self, reloadAfterDisplayFailure](const Sdk::AdInfo&, const Sdk::Error&) {
        if (!self) return;
        self->isAdsShowing = false;
        if (reloadAfterDisplayFailure) self->LoadRewardedAd();
    };
    cb.onDisplayed = [](const Sdk::AdInfo& info) {
        AdReports::LogAdShowStart(info.placement, AdReports::kRewarded, "max", info.networkName);
    };
    cb.onClicked = [](const Sdk::AdInfo& info) {
        AdReports::AttributionEvent("event_video_reward_clicked", "clicked_video", "clicked_video");
        AdReports::LogAdButtonClicked(info.placement, AdReports::kRewarded, AdReports::kStatusLoadSucceeded);
    };
    cb.onReceivedReward = [self](const Sdk::AdInfo& info, const Sdk::Reward&) {
        if (self) self->OnRewardedReward(info);
    };
    bool reloadAfterDismiss = rule.reloadAfterDismiss;
    cb.onHidden = [self, reloadAfterDismiss](const Sdk::AdInfo& info) {
        if (self) self->OnRewardedDismissed(info, reloadAfterDismiss);
    };
    cb.onRevenuePaid = [self](const Sdk::AdInfo& info) {
        if (self) self->OnPaidImpression(info);
    };
    MediationSdk().SetCallbacks(Sdk::Format::Rewarded, cb);
}

// rewardGranted_ starts true and only ShowMaxRewarded sets it to false, so a reward needs a show
// before it. It is set before the event is raised, which keeps a nested call from granting twice.
void MaxMediationController::GrantRewardOnce() {
    if (rewardGranted_) return;
    rewardGranted_ = true;
    if (AdManager* m = Manager()) m->RaiseGetReward();
}

void MaxMediationController::OnRewardedReward(const Sdk::AdInfo& info) {
    // The early return also skips the reward report and the capping reset, so a repeated callback
    // leaves no trace but the log line.
    if (rewardGranted_) {
        engine::Log::Info("A second reward for the same rewarded ad is ignored.");
        return;
    }
    // Also when it comes after the dismissal: the ad was watched to its end.
    GrantRewardOnce();
    AdReports::LogAdRewardReceived(info.placement, AdReports::kRewarded, "max", info.networkName);
    PelicanAdManager::ResetCappingTimeAds();
}

void MaxMediationController::OnRewardedDismissed(const Sdk::AdInfo& info, bool requestNext) {
    // requestNext comes from the rule: true for the plain controller, false when the unit is only
    // the fallback for preloaded ads.
    if (requestNext) LoadRewardedAd();
    isAdsShowing = false;
    // No reward here: an ad closed before its end earns nothing, and a late reward callback still counts.
    AdReports::LogAdShowCompleted(info.placement, AdReports::kRewarded, "max", info.networkName, info.revenue,
                                  SecondsSinceShow());
    AdReports::ReportCameBack(info.networkName);
}

// Shared by the interstitial, rewarded and app-open units, which therefore write the same console
// line. Banner and MREC revenue is sent from their own callbacks and neither raises OnRevenuePaid
// nor counts toward the user type.
void MaxMediationController::OnPaidImpression(const Sdk::AdInfo& info) {
    Note("Interstitial revenue paid");
    ImpressionData record = Record(info, MediationSdk().GetConfiguration().countryCode, info.format);
    AdReports::SendRevenue(record, true);
    if (AdManager* m = Manager()) m->OnRevenuePaid.Invoke(record);
    CountUserType(info.format);
}

// Interstitials count from the tenth paid impression and rewarded ads from the fifth, since the
// tests are > 9 and > 4. The combined type is tested last so that it is the final one set: with 10
// interstitials already counted, the fifth rewarded ad sets WATCH_VIDEO and then SUPER_ADS in the
// same call. Other format names change neither counter.
void MaxMediationController::CountUserType(const std::string& adFormat) {
    if (adFormat == "INTER") {
        numberWatchInter++;
        if (numberWatchInter > 9) AdPlayerData::SetUserType(USER_TYPE::WATCH_10_INTER, "USER_WATCH_10_INTER");
    }
    if (adFormat == "REWARDED") {
        numberWatchReward++;
        if (numberWatchReward > 4) AdPlayerData::SetUserType(USER_TYPE::WATCH_VIDEO, "USER_WATCH_5_VIDEO");
    }
    if (numberWatchReward > 4 && numberWatchInter > 9)
        AdPlayerData::SetUserType(USER_TYPE::SUPER_ADS, "USER_SUPER_ADS");
}

void MaxMediationController::SetUpBanner() {
    if (AdPlayerData::IsNoAds()) return;
    engine::Ref<MaxMediationController> self = this;
    Sdk::Callbacks cb;
    cb.onLoaded = [self](const Sdk::AdInfo&) {
        if (!self) return;
        self->Note("Banner ad loaded");
        self->isBannerLoaded = true;
        NativeAdsMananger* native = NativeAdsMananger::Instance();
        // When a native banner is loaded and the setting allows it, the mediation banner is
        // hidden, so the two do not show together.
        if (native && native->IsLoadedAds(PlacementAdsNative::BANNER) &&
            AdSettings::GetBool("config_show_banner_native", true))
            self->HideBanner();
    };
    cb.onLoadFailed = [](const std::string&, const Sdk::Error& error) {
        engine::Log::Info("Banner ad failed to load with error code: " +
                          std::string(Sdk::ErrorCodeName(error.code)));
    };
    cb.onClicked = [self](const Sdk::AdInfo&) {
        // A click can take the player out of the app. The flag keeps CanShowResumeAd false for the
        // return, and OnApplicationPause clears it afterwards.
        Helper::IsPausePermission = true;
        if (self) self->Note("Banner ad clicked");
    };
    cb.onRevenuePaid = [self](const Sdk::AdInfo& info) {
        if (!self) return;
        self->Note("Banner ad revenue paid");
        AdReports::SendRevenue(Record(info, self->MediationSdk().GetConfiguration().countryCode, "banner"),
                               false);
    };
    MediationSdk().SetCallbacks(Sdk::Format::Banner, cb);
}

void MaxMediationController::SetUpMRec() {
    if (AdPlayerData::IsNoAds()) return;
    engine::Log::Info("init MREC-------------");
    CreateMRec();
    // A repeated call creates the view again but keeps the callbacks that are already wired.
    if (mrecCallbacksSet_) return;
    mrecCallbacksSet_ = true;
    engine::Ref<MaxMediationController> self = this;
    Sdk::Callbacks cb;
    cb.onLoaded = [self](const Sdk::AdInfo&) {
        if (!self) return;
        self->Note("MRecAdLoadedEvent");
        self->isMRecLoaded = true;
    };
    cb.onLoadFailed = [self](const std::string&, const Sdk::Error&) {
        if (!self) return;
        self->Note("MRecAdLoadFailedEvent");
        // With the flag down, the next ShowMRecVisibility(true) creates the view again instead of
        // relying on the failed one.
        self->isMRecLoaded = false;
    };
    cb.onClicked = [self](const Sdk::AdInfo&) {
        if (self) self->Note("MRecAdLoadFailedEvent");  // the same line as a failed load
    };
    cb.onRevenuePaid = [self](const Sdk::AdInfo& info) {
        if (!self) return;
        self->Note("Interstitial revenue paid");
        AdReports::SendRevenue(Record(info, self->MediationSdk().GetConfiguration().countryCode, info.format),
                               false);
    };
    MediationSdk().SetCallbacks(Sdk::Format::MRec, cb);
}

void MaxMediationController::CreateMRec() {
    const engine::Screen& screen = engine().screen();
    float d = MediationSdk().GetScreenDensity();
    // MrecPosition divides by d and by d - 0.3. A density of 0.3 or less, including 0, would give
    // a zero or negative divisor, so it is replaced by 1.
    if (d <= 0.3f) d = 1.0f;
    float x = 0, y = 0;
    MrecPosition(screen.safeArea.x, screen.safeArea.y, screen.safeArea.width, screen.safeArea.height, d, x,
                 y);
    MediationSdk().CreateBannerAt(Sdk::Format::MRec, MRecAdUnitId, x, y);
    // The view is hidden right after creation and stays so until a ShowBanner call for this unit.
    MediationSdk().HideBanner(MRecAdUnitId);
}

// ---------------------------------------------------------------- slots

bool MaxMediationController::IsLoadInterstitial() {
    return MediationSdk().IsInterstitialReady(InterstitialAdUnitId);
}

void MaxMediationController::LoadInterstitial() {
    MediationSdk().LoadInterstitial(InterstitialAdUnitId);
}

void MaxMediationController::ShowInterstitial(const std::string& placement) {
    // Without a ready ad the call ends before any state changes, so isAdsShowing does not block a
    // later resume ad for a show that never began.
    if (!IsLoadInterstitial()) return;
    isAdsShowing = true;
    AdPlayerData::SaveAdInfo(placement, AdReports::kInterstitial, "unknown");
    // The flag, the last-ad record and the start time are all in place before the SDK call, so a
    // callback that fires during it already reads the right values.
    startShowVideo = PelicanAdManager::Now();
    MediationSdk().ShowInterstitial(InterstitialAdUnitId, placement);
}

bool MaxMediationController::IsLoadRewardedAd() {
    return MediationSdk().IsRewardedAdReady(RewardedAdUnitId);
}

void MaxMediationController::LoadRewardedAd() {
    MediationSdk().LoadRewardedAd(RewardedAdUnitId);
}

void MaxMediationController::ShowMaxRewarded(const std::string& placeId) {
    // Asks the SDK about this unit directly instead of calling the virtual IsLoadRewardedAd, which
    // in the preloading controller can answer for its buffer.
    if (!MediationSdk().IsRewardedAdReady(RewardedAdUnitId)) return;
    isAdsShowing = true;
    // Opens the single grant for this ad. The first reward callback after this point uses it up.
    rewardGranted_ = false;
    AdPlayerData::SaveAdInfo(placeId, AdReports::kRewarded, "unknown");
    startShowVideo = PelicanAdManager::Now();
    MediationSdk().ShowRewardedAd(RewardedAdUnitId, placeId);
}

void MaxMediationController::ShowRewardedAd(const std::string& placeId) {
    ShowMaxRewarded(placeId);
}

void MaxMediationController::LoadBanner() {
    // The banner has to be created before its colour can be set and before it can be shown, so the
    // order of these three calls matters.
    MediationSdk().CreateBanner(Sdk::Format::Banner, BannerAdUnitId, Sdk::BannerPosition::BottomCenter);
    MediationSdk().SetBannerBackgroundColor(BannerAdUnitId, kOpaqueBlack);
    MediationSdk().ShowBanner(BannerAdUnitId);
}

void MaxMediationController::HideBanner() {
    MediationSdk().HideBanner(BannerAdUnitId);
}

bool MaxMediationController::ShowBanner() {
    MediationSdk().ShowBanner(BannerAdUnitId);
    // The answer is true whether or not a banner has loaded; isBannerLoaded holds that.
    return true;
}

// Either shows the app-open ad or requests one for a later call. A player whose ad is not ready
// sees nothing this time, as the finished load does not trigger a show.
void MaxMediationController::ShowAdIfReady() {
    if (AdPlayerData::IsNoAds()) return;
    if (MediationSdk().IsAppOpenAdReady(AppOpenAdUnitId)) {
        isAdsShowing = true;
        MediationSdk().ShowAppOpenAd(AppOpenAdUnitId, "app_open");
    } else {
        MediationSdk().LoadAppOpenAd(AppOpenAdUnitId);
    }
}

void MaxMediationController::ShowMRecVisibility(bool state) {
    if (AdPlayerData::IsNoAds()) return;
    if (state) {
        Note("On Show MREC");
        MediationSdk().ShowBanner(MRecAdUnitId);
        if (isMRecLoaded) {
            isMrecShowing = true;
        } else {
            CreateMRec();
            // CreateMRec ends by hiding the view, so it has to be shown again after it.
            MediationSdk().ShowBanner(MRecAdUnitId);
        }
    } else {
        isMrecShowing = false;
        Note("On Hide MREC");
        MediationSdk().HideBanner(MRecAdUnitId);
    }
}

float MaxMediationController::GetHeightBannerView() {
    const float height = MediationSdk().GetBannerLayout(BannerAdUnitId).height;
    std::ostringstream line;
    // The classic locale keeps the decimal point and leaves out digit grouping, whatever locale
    // the program runs under.
    line.imbue(std::locale::classic());
    line << "bannerLayout ---- " << height;
    Note(line.str());
    return height;
}

// ---------------------------------------------------------------- return to the app

bool MaxMediationController::CanShowResumeAd() {
    // All three must hold: no ad is marked as showing, no banner click has just led out of the
    // app, and the resume permission is on.
    return !isAdsShowing && !Helper::IsPausePermission && Helper::IsPermissionShowAOA;
}

void MaxMediationController::OnApplicationPause(bool paused) {
    // Only the controller the ad manager chose handles the return; the others sit idle beside it and must not
    // clear the shared flags before it reads them.
    if (paused || !isInit) return;
    if (CanShowResumeAd()) {
        NativeAdsMananger* native = NativeAdsMananger::Instance();
        // The native ad is tried first. The app-open ad is used when there is no native manager or
        // when it reports that it showed nothing.
        if (!native || !native->ShowAds("AOA_resume", PlacementAdsNative::AOA)) ShowAdIfReady();
    }
    isAdsShowing = false;
    // Cleared after the decision above, and also when no ad was shown, so one banner click holds
    // back the ad for one return only.
    Helper::IsPausePermission = false;
}

}  // namespace Pelican
