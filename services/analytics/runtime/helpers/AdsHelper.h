/*
 * Declares stateless reporting calls for the stages of an ad, each of which sends its own record
 * through the hub passed in; nothing links the calls, so the caller must repeat placement and type
 * each time.
 */
#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "services/analytics/runtime/AnalyticEnums.h"

namespace Corvid::Analytics::Runtime {
// A declaration is enough for reference parameters and spares users of this header the hub's full
// definition.
class AnalyticService;
}

namespace Corvid::Analytics::Runtime::Helpers {

// Advertisement reports; each builds one record and hands it to the hub with no extra list.
class AdsHelper {
public:
    static void LogAdButtonClicked(AnalyticService& hub, const std::string& placement, AdsType type,
                                   AdsStatus status);
    // Platform comes before network in this and the two methods below.
    static void LogAdShowStart(AnalyticService& hub, const std::string& placement, AdsType type,
                               const std::string& platform, const std::string& network);
    static void LogAdShowCompleted(AnalyticService& hub, const std::string& placement, AdsType type,
                                   const std::string& platform, const std::string& network, double valueUsd,
                                   engine::TimeSpan shown);
    static void LogAdRewardReceived(AnalyticService& hub, const std::string& placement, AdsType type,
                                    const std::string& platform, const std::string& network);
};

}  // namespace Corvid::Analytics::Runtime::Helpers
