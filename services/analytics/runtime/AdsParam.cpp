/*
 * Writes an advertisement report as one line of text; the placeholder numbers follow the order of
 * the argument list, and Status is left out.
 */
#include "services/analytics/runtime/AdsParam.h"

#include "services/analytics/runtime/TextUtils.h"

namespace Corvid::Analytics::Runtime {

std::string AdsParam::ToString() const {
    return TextUtils::Format(
        "ActionType:{0} - AdsType:{1} - AdsSDK:{2} - Platform:{3} - Value:{4} - Placement:{5} - Duration:{6}",
        {EnumName(ActionType), EnumName(AdsType), AdsSDK, Platform, TextUtils::Number(ValueInUSD), Placement,
         TextUtils::Number(Duration)});
}

}  // namespace Corvid::Analytics::Runtime
