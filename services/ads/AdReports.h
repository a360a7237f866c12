#pragma once

#include <string>
#include <vector>

#include "engine/sdk/platform/RecentRecords.h"
#include "services/ads/AdPaidEvent.h"
#include "services/ads/ImpressionData.h"

namespace Pelican {

// The ad layer's reports to the analytics layer and the attribution service, in one narrow place. Each
// report is written to the log and kept in the running engine's list of recent reports (for the front
// end's trace and for tests), as "kind|field|field...".
class AdReports {
public:
    // Ad types and statuses of the analytics layer.
    static constexpr int kUnknown = 0;
    static constexpr int kRewarded = 2;
    static constexpr int kInterstitial = 4;
    static constexpr int kBanner = 6;
    static constexpr int kAppOpen = 7;
    static constexpr int kMrec = 8;
    static constexpr int kNative = 9;
    static constexpr int kStatusNoNetwork = 1;
    static constexpr int kStatusNoAds = 2;
    static constexpr int kStatusLoadSucceeded = 5;

    static void LogAdButtonClicked(const std::string& location, int adsType, int status);
    static void LogAdShowStart(const std::string& location, int adsType, const std::string& platform,
                               const std::string& network);
    static void LogAdShowCompleted(const std::string& location, int adsType, const std::string& platform,
                                   const std::string& network, double valueUsd, double durationSeconds);
    static void LogAdRewardReceived(const std::string& location, int adsType, const std::string& platform,
                                    const std::string& network);
    // One paid mediation impression; with thresholds it also counts toward the 3, 5 and 10 impression
    // reports.
    static void SendRevenue(const ImpressionData& impression, bool withThresholds);
    // One paid native impression, counted toward the thresholds too.
    static void SendNativeRevenue(const AdPaidEvent& impression);
    // Whether the analytics hub is built (the native reports after the revenue need it).
    static bool HubReady();
    // Takes the saved record of the ad that was on screen and reports it as come back with this source.
    // Without the analytics hub the record stays for the next start.
    static void ReportCameBack(const std::string& source);
    // An attribution custom event with one value.
    static void AttributionEvent(const std::string& name, const std::string& key, const std::string& value);
    static void LogSpendVideo(int volume, const std::string& position);

    static void LogIAPAttempt(const std::string& productId);
    static void LogIAPFailed(const std::string& productId, const std::string& reason);
    static void LogFirstPurchase(const std::string& productId);
    static void IncreaseUserIAPValue(const std::string& currencyCode, double amount);

    // The most recent reports made in the running engine, oldest first (a bounded window: a long play
    // does not grow the memory).
    static const engine::sdk::RecentRecords<std::string>& Sent();
    static int Count(const std::string& prefix);
    static void ClearSent();
};

}  // namespace Pelican
