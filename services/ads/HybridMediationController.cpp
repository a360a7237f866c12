/*
 * Runs rewarded ads from two sources side by side, the mediation SDK and a second ad network, and
 * shows the one with the higher recorded eCPM. LoadRewardedAd requests from both, and the load
 * callbacks record a loaded flag and an eCPM for each. ShowRewardedAd picks from these values, and
 * closing the second network's ad loads the next pair. Both sources share the placement, the
 * reward flag and isAdsShowing, so the order in which these are set matters.
 */
#include "services/ads/HybridMediationController.h"

#include <cstdio>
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

namespace {
// The classic locale keeps the decimal point whatever the global locale is. The stream's default
// format has six significant digits, so 12.3456789 becomes 12.3457.
std::string Fixed(double v) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << v;
    return out.str();
}
}  // namespace

engine::sdk::SecondAdNetworkSdk& HybridMediationController::Second() const {
    return engine().System<engine::PlatformServices>().secondAdNetwork();
}

// Accepts text only if all of it is one number, with blanks around it allowed: "12.5 " gives 12.5,
// while "12.5 x" and empty text give 0.
double HybridMediationController::ParseEcpm(const std::string& text) {
    if (text.empty()) return 0.0;
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    double v = 0.0;
    in >> v;
    if (in.fail()) return 0.0;
    in >> std::ws;
    // Tests for the end of the text and not the fail flag, because skipping blanks when the end is
    // already reached can set that flag after a good parse.
    return in.eof() ? v : 0.0;
}

void HybridMediationController::Init() {
    bool hybrid = AdSettings::GetBool("enable_pangle_hybrid", true);
    bool hybridInter = AdSettings::GetBool("enable_pangle_hybrid_inter", true);
    // Either switch starts the second SDK, but its rewarded ads are loaded under
    // enable_pangle_hybrid alone.
    if (hybrid || hybridInter) {
        Second().Initialize(PangleAppId, [](bool ok, const std::string& message) {
            if (!ok) engine::Log::Warning("[HybridMediation] Pangle SDK failed to start: " + message);
        });
        engine::Log::Info("[HybridMediation] Pangle SDK Initialization triggered.");
    } else {
        engine::Log::Info("[HybridMediation] Pangle SDK disabled via Remote Config.");
    }
    // Runs last, so any load the base start leads to comes after the second SDK has been asked to
    // start.
    MaxMediationController::Init();
}

// Also asks the SDK itself, because LoadRewardedAd clears the local flag before the new result
// arrives.
bool HybridMediationController::IsLoadRewardedAd() {
    return isMaxRewardedLoaded || isPangleRewardedLoaded ||
           MediationSdk().IsRewardedAdReady(RewardedAdUnitId);
}

void HybridMediationController::LoadRewardedAd() {
    isMaxRewardedLoaded = false;
    MediationSdk().LoadRewardedAd(RewardedAdUnitId);
    if (AdSettings::GetBool("enable_pangle_hybrid", true)) {
        LoadPangleRewarded();
    } else {
        // With the switch off, an ad loaded earlier is no longer offered by ShowRewardedAd.
        isPangleRewardedLoaded = false;
    }
}

// Replaces the second network's ad with a new one. Flag and eCPM are cleared first, so a failed
// creation leaves nothing on offer.
void HybridMediationController::LoadPangleRewarded() {
    isPangleRewardedLoaded = false;
    pangleRewardedEcpm = 0.0;
    // While an ad is showing the old one is only released, not destroyed: OnPangleDismissed gets
    // here from inside that ad's own close callback.
    if (_pangleRewardedAd && !isAdsShowing) _pangleRewardedAd->Destroy();
    _pangleRewardedAd = Second().CreateRewardedAd(PangleRewardedPlacementId);
    if (!_pangleRewardedAd) return;
    engine::Ref<HybridMediationController> self = this;
    // The callbacks are handed to the ad itself, so a shared pointer captured in them could keep
    // the ad alive for good.
    std::weak_ptr<engine::sdk::SecondAdNetworkSdk::Ad> weak = _pangleRewardedAd;
    engine::sdk::SecondAdNetworkSdk::Ad::Callbacks cb;
    cb.onLoaded = [self, weak] {
        auto ad = weak.lock();
        // Drops a late result from an ad that has since been replaced; otherwise its eCPM would be
        // taken for that of the new one.
        if (!self || !ad || ad != self->_pangleRewardedAd) return;
        self->isPangleRewardedLoaded = true;
        auto bid = ad->GetWinningBid();
        // An ad without a bid, or with an unreadable one, counts as 0 and so loses to any
        // mediation ad with an eCPM of 0 or more.
        self->pangleRewardedEcpm = bid ? ParseEcpm(bid->revenue) : 0.0;
        engine::Log::Info("[HybridMediation] Pangle Rewarded Loaded. eCPM: " +
                          Fixed(self->pangleRewardedEcpm));
    };
    cb.onLoadFailed = [self, weak](int, const std::string& message) {
        if (!self || weak.lock() != self->_pangleRewardedAd) return;
        self->isPangleRewardedLoaded = false;
        engine::Log::Info("[HybridMediation] Pangle Rewarded Load Failed: " + message);
    };
    cb.onShown = [self] {
        if (self) self->OnPangleShown();
    };
    cb.onRewardEarned = [self](const engine::sdk::SecondAdNetworkSdk::Reward&) {
        if (!self) return;
        engine::Log::Info("[HybridMediation] Pangle Rewarded received reward");
        // The flag is cleared just before each show, so a reward callback that comes after a grant
        // in the same show does nothing.
        if (self->rewardGranted_) return;
        self->GrantRewardOnce();
        AdReports::LogAdRewardReceived(self->_currentRewardedPlacement, AdReports::kRewarded, "pangleSmart",
                                       "Pangle_Direct");
        PelicanAdManager::ResetCappingTimeAds();
    };
    cb.onClosed = [self] {
        if (self) self->OnPangleDismissed();
    };
    // Set before Load, so that a result which arrives at once still finds its handlers.
    _pangleRewardedAd->SetCallbacks(cb);
    _pangleRewardedAd->Load();
}

// No paid callback is set for this network, so the impression is reported when the ad appears,
// with the figure stored at load time.
void HybridMediationController::OnPangleShown() {
    ImpressionData record;
    record.Revenue = pangleRewardedEcpm;
    record.AdFormat = "video_reward";
    record.NetworkName = "Pangle_Direct";
    record.Placement = _currentRewardedPlacement;
    record.CountryCode = MediationSdk().GetConfiguration().countryCode;
    AdReports::SendRevenue(record, true);
    numberWatchReward++;
    // The counter has already gone up, so the fifth shown video is the first to pass. With ten or
    // more interstitials as well, SUPER_ADS follows unless the stored type is BUYER at that point.
    if (numberWatchReward > 4) {
        AdPlayerData::SetUserType(USER_TYPE::WATCH_VIDEO, "USER_WATCH_5_VIDEO");
        if (numberWatchInter > 9 && AdPlayerData::GetUserType() != static_cast<int>(USER_TYPE::BUYER))
            AdPlayerData::SetUserType(USER_TYPE::SUPER_ADS, "USER_SUPER_ADS");
    }
    isAdsShowing = true;
}

void HybridMediationController::OnPangleDismissed() {
    engine::Log::Info("[HybridMediation] Pangle Rewarded dismissed");
    // Copied first, because LoadRewardedAd resets pangleRewardedEcpm to 0 before the completion
    // report is sent.
    double shownEcpm = pangleRewardedEcpm;
    LoadRewardedAd();
    // Cleared only after the reload. Were it cleared before, LoadPangleRewarded would destroy the
    // ad whose close callback is still running.
    isAdsShowing = false;
    AdReports::LogAdShowCompleted(_currentRewardedPlacement, AdReports::kRewarded, "pangleSmart",
                                  "Pangle_Direct", shownEcpm, SecondsSinceShow());
    AdReports::ReportCameBack("Pangle_Direct");
    RaiseFinish();
}

// Does nothing when there is no AdManager.
void HybridMediationController::RaiseFinish() {
    if (AdManager* m = AdManager::Instance()) m->OnFinishShowAds.Invoke();
}

void HybridMediationController::AfterInterstitialReward() {
    RaiseFinish();
}

void HybridMediationController::Note(const std::string& line) const {
    engine::Log::Info(line);
}

void HybridMediationController::ShowPangle() {
    // Opens a new show for the reward callback; without this the grant of the previous show would
    // block it.
    rewardGranted_ = false;
    _pangleRewardedAd->Show();
}

void HybridMediationController::ShowMax(const std::string& placeId) {
    rewardGranted_ = false;
    MediationSdk().ShowRewardedAd(RewardedAdUnitId, placeId);
}

// Shows the only loaded ad, or compares the two eCPM values when both are loaded. The placement is
// stored first because the second network's callbacks carry none and read it from the member.
void HybridMediationController::ShowRewardedAd(const std::string& placeId) {
    _currentRewardedPlacement = placeId;
    bool maxLoaded = isMaxRewardedLoaded || MediationSdk().IsRewardedAdReady(RewardedAdUnitId);
    bool pangleLoaded = isPangleRewardedLoaded && _pangleRewardedAd;
    if (!maxLoaded && !pangleLoaded) {
        engine::Log::Warning("[HybridMediation] No rewarded ads ready to show.");
        // With nothing loaded, a new load of both sources is requested and the show state stays as
        // it was.
        LoadRewardedAd();
        return;
    }
    isAdsShowing = true;
    AdPlayerData::SaveAdInfo(placeId, AdReports::kRewarded, "unknown");
    startShowVideo = PelicanAdManager::Now();
    if (pangleLoaded && !maxLoaded) {
        engine::Log::Info("[HybridMediation] Showing Pangle (MAX not loaded)");
        ShowPangle();
    } else if (maxLoaded && !pangleLoaded) {
        engine::Log::Info("[HybridMediation] Showing MAX (Pangle not loaded)");
        ShowMax(placeId);
    } else if (maxRewardedEcpm >= pangleRewardedEcpm) {
        // A tie goes to the mediation SDK: 12.5 against 12.5 shows MAX, while 12 against 12.5
        // shows Pangle.
        engine::Log::Info("[HybridMediation] Showing MAX (eCPM " + Fixed(maxRewardedEcpm) +
                          " >= " + Fixed(pangleRewardedEcpm) + ")");
        ShowMax(placeId);
    } else {
        engine::Log::Info("[HybridMediation] Showing Pangle (eCPM " + Fixed(pangleRewardedEcpm) + " > " +
                          Fixed(maxRewardedEcpm) + ")");
        ShowPangle();
    }
}

// A loaded native banner takes the place of the mediation banner. The result is true in both
// cases, so it does not tell which one is used.
bool HybridMediationController::ShowBanner() {
    NativeAdsMananger* native = NativeAdsMananger::Instance();
    if (!(native && native->IsLoadedAds(PlacementAdsNative::BANNER)))
        MediationSdk().ShowBanner(BannerAdUnitId);
    return true;
}

void HybridMediationController::SetUpRewarded() {
    // The callbacks can outlive this component, so those that use the reference test it first.
    engine::Ref<HybridMediationController> self = this;
    Sdk::Callbacks cb;
    cb.onLoaded = [self](const Sdk::AdInfo& info) {
        if (!self) return;
        engine::Log::Info("Rewarded ad loaded");
        self->isMaxRewardedLoaded = true;
        // A successful load starts the retry delays again from the first step.
        self->rewardedRetryAttempt = 0;
        self->maxRewardedEcpm = info.revenue;
    };
    cb.onLoadFailed = [self](const std::string&, const Sdk::Error&) {
        if (!self) return;
        self->isMaxRewardedLoaded = false;
        self->rewardedRetryAttempt++;
        // The method is named by a string, so renaming LoadRewardedAd means changing this text
        // too.
        self->Invoke("LoadRewardedAd", RetryDelay(self->rewardedRetryAttempt));
    };
    cb.onDisplayFailed = [self](const Sdk::AdInfo&, const Sdk::Error&) {
        if (!self) return;
        self->isMaxRewardedLoaded = false;
        // Cleared before the reload here, unlike in OnPangleDismissed: the ad that failed is the
        // mediation one, so the second network's ad can be destroyed and replaced.
        self->isAdsShowing = false;
        self->LoadRewardedAd();
    };
    cb.onDisplayed = [](const Sdk::AdInfo& info) {
        engine::Log::Info("Rewarded ad displayed");
        AdReports::LogAdShowStart(info.placement, AdReports::kRewarded, "max", info.networkName);
    };
    cb.onClicked = [](const Sdk::AdInfo& info) {
        engine::Log::Info("Rewarded ad clicked");
        AdReports::AttributionEvent("event_video_reward_clicked", "clicked_video", "clicked_video");
        AdReports::LogAdButtonClicked(info.placement, AdReports::kRewarded, AdReports::kStatusLoadSucceeded);
    };
    cb.onReceivedReward = [self](const Sdk::AdInfo& info, const Sdk::Reward&) {
        if (!self) return;
        engine::Log::Info("Rewarded ad received reward");
        self->OnRewardedReward(info);
    };
    cb.onHidden = [self](const Sdk::AdInfo& info) {
        if (!self) return;
        // The finish event goes out before the dismissal is handled, whereas OnPangleDismissed
        // raises it as its last step.
        self->RaiseFinish();
        engine::Log::Info("Rewarded ad dismissed");
        self->OnRewardedDismissed(info, true);
    };
    cb.onRevenuePaid = [self](const Sdk::AdInfo& info) {
        if (self) self->OnPaidImpression(info);
    };
    MediationSdk().SetCallbacks(Sdk::Format::Rewarded, cb);
    // The first load follows the registration, so its result reaches the handlers above.
    LoadRewardedAd();
}

// Adds two conditions to the base rule: initialisation must be done and the resume capping time
// must have passed. Before initialisation the other two checks are not run.
bool HybridMediationController::CanShowResumeAd() {
    return isInit && MaxMediationController::CanShowResumeAd() && !PelicanAdManager::IsCappingTimeAOAResume();
}

}  // namespace Pelican
