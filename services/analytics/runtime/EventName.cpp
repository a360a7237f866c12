/*
 * Turns the flow of a currency or item report into a fixed event name, with one switch for each
 * kind of report. Only Earn and Spend have names; another flow, Unknown included, throws with the
 * flow's text in the message instead of yielding a name.
 */
#include "services/analytics/runtime/EventName.h"

#include <stdexcept>

namespace Corvid::Analytics::Runtime {

std::string EventName::GetCurrencyEventName(FlowType flow) {
    switch (flow) {
        case FlowType::Earn:
            return "corvid_earn_currency";
        case FlowType::Spend:
            return "corvid_spend_currency";
        default:
            throw std::out_of_range("FlowType: " + EnumName(flow) + " has no currency event");
    }
}

std::string EventName::GetItemEventName(FlowType flow) {
    switch (flow) {
        case FlowType::Earn:
            return "corvid_earn_item";
        case FlowType::Spend:
            return "corvid_spend_item";
        default:
            throw std::out_of_range("FlowType: " + EnumName(flow) + " has no item event");
    }
}

}  // namespace Corvid::Analytics::Runtime
