#pragma once

#include <string>

#include "services/analytics/runtime/AnalyticEnums.h"
#include "services/analytics/runtime/IParam.h"

namespace Corvid::Analytics::Runtime {

// A purchase report: first purchase, attempt or failure.
struct IAPParam : IParam {
    std::string ProductId;
    IAPActionType ActionType = IAPActionType::Unknown;
    std::string FailedReason;

    std::string ToString() const;
};

}  // namespace Corvid::Analytics::Runtime
