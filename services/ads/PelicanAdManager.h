#pragma once

#include <functional>
#include <string>

#include "engine/core/DateTime.h"

namespace Pelican {

// The static advertisement facade: interstitials by placement under the no-ads, first-run and capping gates,
// rewarded videos with a result code and the player's dialog, and the collab and fashion collapsible natives.
// Its clocks are local date-times; a clock never set is the minimum date-time, so its gate is open. The state
// lives with the running engine (one per process in the app; a fresh one per engine in tests).
class PelicanAdManager {
public:
    static void Init();
    static void InitCappingTime();
    static void ResetCappingTimeAds();
    static void ResetCappingMinigameMerge();
    static void ResetCappingTimeNativeFashion();

    // The first-run window: true while interstitials are still suppressed on the app's first run.
    static bool IsNoShowAdsFirst();
    static int TimeNoSHowAdsFirst();

    static bool IsCapping();
    static bool IsCappingTeaBreak();
    static bool IsCappingCollab();
    static bool IsCappingNativeFashion();
    static bool IsCappingCollapFashion();
    static bool IsCappingBrainrotMix();
    static bool IsCappingFruitIngame();
    static bool IsCappingBrainrotMergeNewUser();
    static bool IsCappingTimeAOAResume();

    static void ShowInterstitial(const std::string& placement);
    static void ShowInterstitialInGame(const std::string& placement);
    static void ShowInterstitialTeaBreak(const std::string& placement);
    static void ShowInterstitialLudoGame(const std::string& placement);
    static void ShowInterstitialOnetSurvival(const std::string& placement);
    static void ShowInterstitialGameFashionMagic(const std::string& placement);
    static void ShowInterstitialGameBrainrotMix(const std::string& placement);
    static void ShowInterstitialInGameFruit(const std::string& placement);
    static void ShowInterstitialInGameBrainrotMergeNewUser(const std::string& placement);
    static void ShowInterFashion(const std::string& placement);

    // 0 no internet, 1 a rewarded video is shown, 2 an interstitial is shown in its place, 3 nothing ready.
    // onRewarded runs at most once, later, and only for 1 and 2.
    static int ShowAdsReward(std::function<void()> onRewarded, const std::string& placement,
                             bool isAutoLog = true);

    static void ShowBannerCollab(bool isForceShow);
    static void ShowBannerCollabFashion(std::function<void()> onReward, bool isShowItemAdsCollap);
    static void ShowBannerMediation();
    static void HideBannerCollab();

    // The merge game's free-booster popup, set by that game while its scene is loaded.
    static void SetFreeBoosterPopup(std::function<void()> open);

    // The clocks, for the parts of the ad layer that restart them.
    static engine::DateTime& cappingTimeAOAResume();
    static engine::DateTime& cappedTime();
    static engine::DateTime& cappedTimeIngame();
    static engine::DateTime& cappedTimeTeaBreak();
    static engine::DateTime& cappedTimeCollapFashion();
    static engine::DateTime& cappedTimeBrainrotMix();
    static engine::DateTime& cappedTimeBrainrotMergeNewUser();
    static engine::DateTime& cappedTimeIngameFruitMerge();
    static engine::DateTime& cappedTimeCollab();
    static engine::DateTime& cappedTimeNativeFashion();
    static int& collabIndex();

    static engine::DateTime Now();
};

}  // namespace Pelican
