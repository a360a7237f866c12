/*
 * Renders a currency report as one line of text, passing both amounts through TextUtils::Number so
 * they never appear in exponent form.
 */
#include "services/analytics/runtime/ResourceParam.h"

#include "services/analytics/runtime/TextUtils.h"

namespace Corvid::Analytics::Runtime {

std::string ResourceParam::ToString() const {
    return TextUtils::Format(
        "FlowType:{0} - Currency:{1} - Position:{2} - Amount:{3} - Total:{4}",
        {EnumName(FlowType), Currency, Position, TextUtils::Number(Amount), TextUtils::Number(Total)});
}

}  // namespace Corvid::Analytics::Runtime
