/*
 * Decides whether an ad may show now and which kind it is. The interstitial calls check for
 * removed ads, the ad-free first period and a time cap, then hand over to NativeAdsMananger,
 * AdManager, the tea-break panel or the free-booster popup. The caps rest on clocks in one
 * engine-held state, each storing the moment its waiting time counts from. ResetCappingTimeAds
 * restarts seven of them together, and NativeAdsMananger calls it when a full-screen native
 * closes.
 */
#include "services/ads/PelicanAdManager.h"

#include <cmath>
#include <limits>

#include "core/LevelName.h"
#include "core/game/GameManager.h"
#include "core/ui/PopupDialogCanvas.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Log.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdPlayerData.h"
#include "services/ads/AdReports.h"
#include "services/ads/AdSettings.h"
#include "services/ads/NativeAdsMananger.h"
#include "services/ads/UILoadingNativeAds.h"
#include "services/ads/UiTeaBreak.h"

namespace Pelican {
namespace {

// The facade's static fields, kept with the running engine.
struct FacadeState : engine::EngineSystem {
    // Restarted by InitCappingTime and by a click on a collab or fashion native.
    engine::DateTime cappingTimeAOAResume;
    // Serves two rules: the cap of the plain interstitials and the length of the ad-free first
    // period in IsNoShowAdsFirst.
    engine::DateTime cappedTime;
    engine::DateTime cappedTimeIngame;
    engine::DateTime cappedTimeTeaBreak;
    engine::DateTime cappedTimeCollapFashion;
    engine::DateTime cappedTimeBrainrotMix;
    engine::DateTime cappedTimeBrainrotMergeNewUser;
    engine::DateTime cappedTimeIngameFruitMerge;
    // Number of collab requests that passed the cap since the last one with the long click delay.
    int collabIndex = 0;
    // Restarted when a collab closes but not by ResetCappingTimeAds, so a full-screen ad does not
    // put off the next collab.
    engine::DateTime cappedTimeCollab;
    engine::DateTime cappedTimeNativeFashion;
    std::function<void()> freeBoosterPopup;
};

FacadeState& S() {
    return engine::Engine::Current()->System<FacadeState>();
}

double SecondsSince(const engine::DateTime& clock) {
    return (PelicanAdManager::Now() - clock).TotalSeconds();
}

// The comparison is strict: with a setting of 30, an ad is held back at 29.9 seconds and allowed
// at 30. A setting of 0 lifts the cap for a clock that is not ahead of the present time.
bool Capped(const engine::DateTime& clock, const char* key, double valueDefault) {
    return SecondsSince(clock) < AdSettings::GetDouble(key, valueDefault);
}

// The one-line message popup; without one (a scene started on its own) the message is logged.
void ShowDialog(const std::string& text) {
    if (UI::PopupDialogCanvas* dialog = UI::PopupDialogCanvas::Instance()) {
        dialog->Show(text);
    } else {
        engine::Log::Info("notice: " + text);
    }
}

// The full-screen native first, the mediation interstitial when it does not show.
void NativeThenInterstitial(const std::string& placement) {
    NativeAdsMananger* native = NativeAdsMananger::Instance();
    // ShowAds also returns true when ads are removed or a native is already up, so the
    // interstitial follows only when the native side really passes the request on.
    if (native && native->ShowAds(placement, PlacementAdsNative::NATIVE_INTER)) return;
    if (AdManager* ads = AdManager::Instance()) ads->ShowAd(placement, AdEnums::ShowType::INTERSTITIAL);
}

void TeaBreak(const std::string& placement) {
    if (UiTeaBreak* panel = UiTeaBreak::Instance()) {
        panel->ShowTeaBreak(placement);
    } else {
        engine::Log::Warning("No tea-break panel for " + placement + "; the interstitial is skipped.");
    }
}

void OpenFreeBooster() {
    // Works on a copy, so a popup that registers another one while it opens does not replace the
    // function being run.
    auto open = S().freeBoosterPopup;
    if (open) {
        open();
    } else {
        engine::Log::Warning("No free-booster popup is registered.");
    }
}

}  // namespace

// All caps take the time from here, so they follow the engine's clock together.
engine::DateTime PelicanAdManager::Now() {
    return engine::Engine::Current()->clock().Now();
}

// These accessors return references into the shared state, so a caller such as NativeAdsMananger
// restarts a clock by assigning to it.
engine::DateTime& PelicanAdManager::cappingTimeAOAResume() {
    return S().cappingTimeAOAResume;
}
engine::DateTime& PelicanAdManager::cappedTime() {
    return S().cappedTime;
}
engine::DateTime& PelicanAdManager::cappedTimeIngame() {
    return S().cappedTimeIngame;
}
engine::DateTime& PelicanAdManager::cappedTimeTeaBreak() {
    return S().cappedTimeTeaBreak;
}
engine::DateTime& PelicanAdManager::cappedTimeCollapFashion() {
    return S().cappedTimeCollapFashion;
}
engine::DateTime& PelicanAdManager::cappedTimeBrainrotMix() {
    return S().cappedTimeBrainrotMix;
}
engine::DateTime& PelicanAdManager::cappedTimeBrainrotMergeNewUser() {
    return S().cappedTimeBrainrotMergeNewUser;
}
engine::DateTime& PelicanAdManager::cappedTimeIngameFruitMerge() {
    return S().cappedTimeIngameFruitMerge;
}
engine::DateTime& PelicanAdManager::cappedTimeCollab() {
    return S().cappedTimeCollab;
}
engine::DateTime& PelicanAdManager::cappedTimeNativeFashion() {
    return S().cappedTimeNativeFashion;
}
int& PelicanAdManager::collabIndex() {
    return S().collabIndex;
}

void PelicanAdManager::SetFreeBoosterPopup(std::function<void()> open) {
    S().freeBoosterPopup = std::move(open);
}

void PelicanAdManager::Init() {
    if (AdManager* ads = AdManager::Instance()) {
        ads->Init();
    } else {
        engine::Log::Error("No ad manager to initialise.");
    }
    // Done even without an ad manager, because the collabs go through NativeAdsMananger and use
    // this count regardless.
    S().collabIndex = 0;
}

void PelicanAdManager::InitCappingTime() {
    FacadeState& s = S();
    // ResetCappingTimeAds leaves these two clocks alone, so they are started here.
    s.cappedTimeCollab = Now();
    s.cappingTimeAOAResume = Now();
    ResetCappingTimeAds();
}

void PelicanAdManager::ResetCappingTimeAds() {
    FacadeState& s = S();
    // One reading for all seven clocks, so they count from the same instant.
    engine::DateTime now = Now();
    s.cappedTime = now;
    s.cappedTimeTeaBreak = now;
    s.cappedTimeCollapFashion = now;
    s.cappedTimeBrainrotMix = now;
    s.cappedTimeIngameFruitMerge = now;
    s.cappedTimeBrainrotMergeNewUser = now;
    s.cappedTimeNativeFashion = now;
}

void PelicanAdManager::ResetCappingMinigameMerge() {
    S().cappedTimeBrainrotMergeNewUser = Now();
    S().cappedTimeIngame = Now();
}

// Restarts the two fashion caps, by default 30 seconds for interstitials and 5 for collabs,
// without delaying ads elsewhere in the game.
void PelicanAdManager::ResetCappingTimeNativeFashion() {
    S().cappedTimeNativeFashion = Now();
    S().cappedTimeCollapFashion = Now();
}

int PelicanAdManager::TimeNoSHowAdsFirst() {
    double v = AdSettings::GetDouble("config_time_no_show_ads_first", 60);
    // Casting NaN, an infinity or an out-of-range double to int is undefined, so these values give
    // the lowest int. Any normal elapsed time is above that, so IsNoShowAdsFirst then treats the
    // first period as over. An ordinary value loses its fraction: 60.9 gives 60.
    if (std::isnan(v) || std::isinf(v) || v >= 2147483648.0 || v < -2147483648.0)
        return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// This is more than a query: the first call after the period has run out records that through
// AdPlayerData. The record matters because cappedTime is restarted after later ads, and each
// restart would otherwise look like the beginning of the first period.
bool PelicanAdManager::IsNoShowAdsFirst() {
    if (!AdPlayerData::CheckNoShowAds60sFirst()) return false;
    if (SecondsSince(S().cappedTime) < TimeNoSHowAdsFirst()) return true;
    AdPlayerData::SetCheckNoShowAds60sFirst();
    return false;
}

bool PelicanAdManager::IsCapping() {
    return Capped(S().cappedTime, "config_capping_time_inter_ads", 30);
}
bool PelicanAdManager::IsCappingTeaBreak() {
    return Capped(S().cappedTimeTeaBreak, "config_capping_time_tea_break_ads", 60);
}
bool PelicanAdManager::IsCappingCollab() {
    return Capped(S().cappedTimeCollab, "config_capping_time_collab_ads", 45);
}
bool PelicanAdManager::IsCappingNativeFashion() {
    return Capped(S().cappedTimeNativeFashion, "config_capping_time_native_fashion", 30);
}
bool PelicanAdManager::IsCappingCollapFashion() {
    return Capped(S().cappedTimeCollapFashion, "config_capping_time_collap_fashion", 5);
}
bool PelicanAdManager::IsCappingBrainrotMix() {
    // Whole seconds only: a setting of 45.9 caps for 45.
    double limit = std::trunc(AdSettings::GetDouble("config_capping_time_inter_ads_brainrot_mix", 45));
    return SecondsSince(S().cappedTimeBrainrotMix) < limit;
}
bool PelicanAdManager::IsCappingFruitIngame() {
    return Capped(S().cappedTimeIngameFruitMerge, "config_capping_time_fruit_ingame_ads", 90);
}
bool PelicanAdManager::IsCappingBrainrotMergeNewUser() {
    return Capped(S().cappedTimeBrainrotMergeNewUser, "config_capping_time_brainrot_merge_new_user_ads", 90);
}
bool PelicanAdManager::IsCappingTimeAOAResume() {
    return Capped(S().cappingTimeAOAResume, "config_capping_time_aoa_resume", 10);
}

void PelicanAdManager::ShowInterstitial(const std::string& placement) {
    // The order counts, because IsNoShowAdsFirst can record the end of the first period; with ads
    // removed it is not reached.
    if (AdPlayerData::IsNoAds() || IsNoShowAdsFirst() || IsCapping()) return;
    NativeThenInterstitial(placement);
}

void PelicanAdManager::ShowInterstitialInGame(const std::string& placement) {
    // Runs on the tea-break clock, 60 seconds by default, and opens the tea-break panel instead of
    // asking for an ad directly.
    if (AdPlayerData::IsNoAds() || IsNoShowAdsFirst() || IsCappingTeaBreak()) return;
    TeaBreak(placement);
}

void PelicanAdManager::ShowInterstitialTeaBreak(const std::string& placement) {
    ShowInterstitialInGame(placement);
}
void PelicanAdManager::ShowInterstitialLudoGame(const std::string& placement) {
    ShowInterstitialInGame(placement);
}

void PelicanAdManager::ShowInterstitialOnetSurvival(const std::string& placement) {
    // Opens the same panel as ShowInterstitialInGame but under the plain interstitial cap, 30
    // seconds by default instead of 60.
    if (AdPlayerData::IsNoAds() || IsNoShowAdsFirst() || IsCapping()) return;
    TeaBreak(placement);
}

void PelicanAdManager::ShowInterstitialGameFashionMagic(const std::string& placement) {
    // Shares its clock with ShowInterFashion, but asks for the ad without first testing that one
    // is loaded and without a loading panel.
    if (AdPlayerData::IsNoAds() || IsNoShowAdsFirst() || IsCappingNativeFashion()) return;
    NativeThenInterstitial(placement);
}

void PelicanAdManager::ShowInterstitialGameBrainrotMix(const std::string& placement) {
    if (AdPlayerData::IsNoAds() || IsNoShowAdsFirst() || IsCappingBrainrotMix()) return;
    NativeThenInterstitial(placement);
}

void PelicanAdManager::ShowInterstitialInGameFruit(const std::string& placement) {
    // When the checks pass, the free-booster popup opens and no ad is requested; the placement is
    // used for the log alone.
    if (IsNoShowAdsFirst() || AdPlayerData::IsNoAds() || IsCappingFruitIngame()) return;
    engine::Log::Info("free booster in place of " + placement);
    OpenFreeBooster();
}

void PelicanAdManager::ShowInterstitialInGameBrainrotMergeNewUser(const std::string& placement) {
    // The same popup as in ShowInterstitialInGameFruit, but on a clock that
    // ResetCappingMinigameMerge can restart by itself.
    if (IsNoShowAdsFirst() || AdPlayerData::IsNoAds() || IsCappingBrainrotMergeNewUser()) return;
    engine::Log::Info("free booster in place of " + placement);
    OpenFreeBooster();
}

void PelicanAdManager::ShowInterFashion(const std::string& placement) {
    if (AdPlayerData::IsNoAds() || IsNoShowAdsFirst() || IsCappingNativeFashion()) return;
    NativeAdsMananger* native = NativeAdsMananger::Instance();
    AdManager* ads = AdManager::Instance();
    bool isNativeReady = native && native->IsLoadedAds(PlacementAdsNative::NATIVE_INTER);
    bool isInterReady = ads && ads->IsInterstitialLoaded(AdEnums::ShowType::INTERSTITIAL);
    // Tested before the loading panel opens, so the player does not watch a loading screen that no
    // ad can follow.
    if (!isNativeReady && !isInterReady) return;
    // The panel may call this later, so it copies the placement and the readiness flags and looks
    // the managers up again instead of keeping their pointers. The interstitial follows when the
    // native was not ready or was refused after all.
    auto onComplete = [placement, isNativeReady, isInterReady] {
        bool shown = false;
        if (isNativeReady)
            if (NativeAdsMananger* n = NativeAdsMananger::Instance())
                shown = n->ShowAds(placement, PlacementAdsNative::NATIVE_INTER);
        if (!shown && isInterReady)
            if (AdManager* a = AdManager::Instance()) a->ShowAd(placement, AdEnums::ShowType::INTERSTITIAL);
    };
    GameManager* gm = GameManager::Instance();
    // A missing game manager, UI controller or panel gives null, and the ad is then requested at
    // once.
    UILoadingNativeAds* panel = gm && gm->uiController ? gm->uiController->UILoadingNativeAds.get() : nullptr;
    if (panel) {
        panel->ShowLoading(onComplete);
    } else {
        onComplete();
    }
}

int PelicanAdManager::ShowAdsReward(std::function<void()> onRewarded, const std::string& placement,
                                    bool isAutoLog) {
    GameManager* gm = GameManager::Instance();
    // The running minigame becomes part of the placement name; without a game manager, "revive"
    // turns into "revive_NONE".
    std::string full = placement + "_" + (gm ? gm->RunningMinigameName() : std::string("NONE"));
    AdManager* ads = AdManager::Instance();
    // A missing ad manager gives 3, so it is handled like a request for which no video was
    // available.
    int result = ads ? ads->ShowAdsReward(std::move(onRewarded), full, isAutoLog) : 3;
    // Results 3 and 0 are explained to the player and logged; any other result goes back to the
    // caller without a message.
    if (result == 3) {
        ShowDialog("No Video!");
        AdReports::LogAdButtonClicked(full, AdReports::kRewarded, AdReports::kStatusNoAds);
    } else if (result == 0) {
        ShowDialog("No Internet!");
        AdReports::LogAdButtonClicked(full, AdReports::kRewarded, AdReports::kStatusNoNetwork);
    }
    return result;
}

void PelicanAdManager::ShowBannerCollab(bool) {
    if (AdPlayerData::IsNoAds() || IsCappingCollab()) return;
    // Counts only requests that got past the cap above.
    int n = ++S().collabIndex;
    double limit = AdSettings::GetDouble("config_inxde_show_collab_ads", 3);
    NativeAdsMananger* native = NativeAdsMananger::Instance();
    bool showSecond = AdSettings::GetBool("config_show_collab_2", true);
    // With the default limit of 3, counts 1 and 2 use a click delay of 1, while count 3 uses 8 and
    // sets the count back to 0. A limit that is NaN or infinite gives the long delay on each call.
    // From 1e15 up the limit is beyond any int count, so the cast, which would overflow for larger
    // values, is skipped.
    bool normal = std::isfinite(limit) && (limit >= 1e15 || n < static_cast<long long>(limit));
    int clickDelay = normal ? 1 : 8;
    if (native) {
        native->ShowAdCollapsible("collab_banner_1", clickDelay, PlacementAdsNative::NATIVE_COLLAB_1);
        if (showSecond)
            native->ShowAdCollapsible("collab_banner_2", clickDelay, PlacementAdsNative::NATIVE_COLLAB_2);
    }
    if (!normal) S().collabIndex = 0;
}

void PelicanAdManager::ShowBannerCollabFashion(std::function<void()> onReward, bool isShowItemAdsCollap) {
    if (AdPlayerData::IsNoAds() || IsNoShowAdsFirst()) {
        // No advertisement may show here, so an item offered for one is granted at once.
        if (isShowItemAdsCollap && onReward) onReward();
        return;
    }
    NativeAdsMananger* native = NativeAdsMananger::Instance();
    // An item offer is not held back by the fashion cap; only the plain collab at the end checks
    // it.
    if (isShowItemAdsCollap) {
        struct Try {
            const char* placement;
            PlacementAdsNative slot;
        };
        // Tried in this order until a slot accepts. The reward is passed as the opened callback,
        // so the item is granted when the collab opens, not when it closes.
        const Try tries[] = {{"collab_fashion_fashion", PlacementAdsNative::COLLAP_FASHION_MODE},
                             {"collab_fashion_1", PlacementAdsNative::NATIVE_COLLAB_1},
                             {"collab_fashion_2", PlacementAdsNative::NATIVE_COLLAB_2}};
        if (native)
            for (const Try& t : tries)
                if (native->ShowAdCollapFashion(t.placement, 1, t.slot, onReward)) return;
        // Reached when there is no native manager or all three slots refused; the item then
        // depends on a rewarded video.
        ShowAdsReward(onReward, "video_back_up_collap", true);
        return;
    }
    if (!IsCappingCollapFashion() && native)
        native->ShowAdCollapFashion("collab_fashion", 1, PlacementAdsNative::COLLAP_FASHION_MODE, {});
}

void PelicanAdManager::ShowBannerMediation() {
    engine::Log::Info("show banner mediation");
    if (AdManager* ads = AdManager::Instance()) ads->ShowBanner();
}

// Acts on the ad manager's banner; collapsible natives are closed by
// NativeAdsMananger::CloseCollab instead.
void PelicanAdManager::HideBannerCollab() {
    if (AdManager* ads = AdManager::Instance()) ads->HideBanner();
}

}  // namespace Pelican
