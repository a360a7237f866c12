/*
 * Builds one advertisement record for each stage of an ad (button click, show start, completion,
 * reward) and passes it to the hub. Values a stage doesn't have are filled with an empty text,
 * zero or Unknown.
 */
#include "services/analytics/runtime/helpers/AdsHelper.h"

#include "services/analytics/runtime/AnalyticService.h"

namespace Corvid::Analytics::Runtime::Helpers {
namespace {

// Network comes before platform here, while the public methods take platform first. Both are
// strings, so a swapped pair would compile and put each name in the other's field.
AdsParam Make(AdsActionType action, AdsType type, const std::string& network, const std::string& platform,
              double value, const std::string& placement, double duration, AdsStatus status) {
    AdsParam p;
    p.ActionType = action;
    p.AdsType = type;
    p.AdsSDK = network;
    p.Platform = platform;
    p.ValueInUSD = value;
    p.Placement = placement;
    p.Duration = duration;
    p.Status = status;
    return p;
}

}  // namespace

void AdsHelper::LogAdButtonClicked(AnalyticService& hub, const std::string& placement, AdsType type,
                                   AdsStatus status) {
    // A click report takes no network or platform, so both stay empty. It is the one report here
    // whose status comes from the caller.
    hub.LogAdsEvent(Make(AdsActionType::ButtonClicked, type, "", "", 0.0, placement, 0.0, status));
}

void AdsHelper::LogAdShowStart(AnalyticService& hub, const std::string& placement, AdsType type,
                               const std::string& platform, const std::string& network) {
    hub.LogAdsEvent(
        Make(AdsActionType::ShowStart, type, network, platform, 0.0, placement, 0.0, AdsStatus::Unknown));
}

// The only report here that carries revenue and a duration. The time shown is sent in seconds, so
// a minute and a half becomes 90.
void AdsHelper::LogAdShowCompleted(AnalyticService& hub, const std::string& placement, AdsType type,
                                   const std::string& platform, const std::string& network, double valueUsd,
                                   engine::TimeSpan shown) {
    hub.LogAdsEvent(Make(AdsActionType::Completed, type, network, platform, valueUsd, placement,
                         shown.TotalSeconds(), AdsStatus::Unknown));
}

void AdsHelper::LogAdRewardReceived(AnalyticService& hub, const std::string& placement, AdsType type,
                                    const std::string& platform, const std::string& network) {
    // The value is zero, so a reward report adds no revenue to that given with the completion.
    hub.LogAdsEvent(Make(AdsActionType::RewardReceived, type, network, platform, 0.0, placement, 0.0,
                         AdsStatus::Unknown));
}

}  // namespace Corvid::Analytics::Runtime::Helpers
