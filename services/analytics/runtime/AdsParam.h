#pragma once

#include <string>

#include "services/analytics/runtime/AnalyticEnums.h"
#include "services/analytics/runtime/IParam.h"

namespace Corvid::Analytics::Runtime {

// An advertisement report: click, show, close, reward or paid impression.
struct AdsParam : IParam {
    AdsActionType ActionType = AdsActionType::Unknown;
    Runtime::AdsType AdsType = Runtime::AdsType::Unknown;
    std::string AdsSDK;    // the ad network that served the ad
    std::string Platform;  // the mediation platform
    double ValueInUSD = 0.0;
    std::string Placement;
    double Duration = 0.0;  // seconds
    AdsStatus Status = AdsStatus::Unknown;

    std::string ToString() const;
};

}  // namespace Corvid::Analytics::Runtime
