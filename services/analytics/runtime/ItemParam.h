#pragma once

#include <string>

#include "services/analytics/runtime/AnalyticEnums.h"
#include "services/analytics/runtime/IParam.h"

namespace Corvid::Analytics::Runtime {

// An item earn or spend report; Name is the item id.
struct ItemParam : IParam {
    Runtime::FlowType FlowType = Runtime::FlowType::Unknown;
    std::string Name;
    std::string Position;
    double Amount = 0.0;
    double Total = 0.0;

    std::string ToString() const;
};

}  // namespace Corvid::Analytics::Runtime
