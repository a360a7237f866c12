/*
 * Plain data for one currency movement, filled by the caller and rendered by ToString.
 */
#pragma once

#include <string>

#include "services/analytics/runtime/AnalyticEnums.h"
#include "services/analytics/runtime/IParam.h"

namespace Corvid::Analytics::Runtime {

// A currency earn or spend report.
struct ResourceParam : IParam {
    // The enum needs its namespace because the member of the same name hides it.
    Runtime::FlowType FlowType = Runtime::FlowType::Unknown;
    std::string Currency;
    std::string Position;
    double Amount = 0.0;
    double Total = 0.0;

    std::string ToString() const;
};

}  // namespace Corvid::Analytics::Runtime
