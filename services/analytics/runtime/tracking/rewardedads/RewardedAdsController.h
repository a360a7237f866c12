#pragma once

#include "engine/core/Saturate.h"

namespace Corvid::Analytics::Runtime::Tracking::RewardedAds {

// Rewarded videos watched in total and per day played.
class RewardedAdsController {
public:
    static constexpr const char* TOTAL_WATCHED_REWARDED_ADS = "total_watched_rewarded_ads";
    static constexpr const char* AVG_WATCHED_REWARDED_ADS = "avg_watched_rewarded_ads";

    void Increase(int amount) { SetWatchedRewardedAds(engine::AddSaturated(WatchedRewardedAds(), amount)); }
    // Stores the total divided by the days played; 0 when `daysPlaying` is 0 or less.
    void SetAverage(int daysPlaying);

    static int WatchedRewardedAds();
    static void SetWatchedRewardedAds(int total);
    static float AverageWatchedRewardedAds();
    static void SetAverageWatchedRewardedAds(float average);
};

}  // namespace Corvid::Analytics::Runtime::Tracking::RewardedAds
