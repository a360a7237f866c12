#pragma once

#include <string>

#include "services/analytics/runtime/AnalyticEnums.h"

namespace Corvid::Analytics::Runtime {

// Event names that depend on the flow of a currency or item report.
class EventName {
public:
    // "corvid_earn_currency" / "corvid_spend_currency"; std::out_of_range for any other flow.
    static std::string GetCurrencyEventName(FlowType flow);
    // "corvid_earn_item" / "corvid_spend_item"; std::out_of_range for any other flow.
    static std::string GetItemEventName(FlowType flow);
};

}  // namespace Corvid::Analytics::Runtime
