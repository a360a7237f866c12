/*
 * Stores a total of watched videos and their average per day played. The average is a snapshot:
 * Increase changes the total alone, so SetAverage must follow for the stored average to catch up.
 */
#include "services/analytics/runtime/tracking/rewardedads/RewardedAdsController.h"

#include "engine/storage/PreferenceStore.h"
#include "services/analytics/runtime/RuntimePlatform.h"

namespace Corvid::Analytics::Runtime::Tracking::RewardedAds {

int RewardedAdsController::WatchedRewardedAds() {
    return RuntimePlatform::Prefs().GetInt(TOTAL_WATCHED_REWARDED_ADS, 0);
}

void RewardedAdsController::SetWatchedRewardedAds(int total) {
    RuntimePlatform::Prefs().SetInt(TOTAL_WATCHED_REWARDED_ADS, total);
}

float RewardedAdsController::AverageWatchedRewardedAds() {
    return RuntimePlatform::Prefs().GetFloat(AVG_WATCHED_REWARDED_ADS, 0.0f);
}

void RewardedAdsController::SetAverageWatchedRewardedAds(float average) {
    RuntimePlatform::Prefs().SetFloat(AVG_WATCHED_REWARDED_ADS, average);
}

void RewardedAdsController::SetAverage(int daysPlaying) {
    // The floats keep the fraction: 7 videos in 2 days give 3.5. Without the check, 0 days would
    // divide by zero.
    float average =
        daysPlaying <= 0 ? 0.0f : static_cast<float>(WatchedRewardedAds()) / static_cast<float>(daysPlaying);
    SetAverageWatchedRewardedAds(average);
}

}  // namespace Corvid::Analytics::Runtime::Tracking::RewardedAds
