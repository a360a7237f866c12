/*
 * Renders an item report as one line of text, with the Position field printed under the label
 * "Location".
 */
#include "services/analytics/runtime/ItemParam.h"

#include "services/analytics/runtime/TextUtils.h"

namespace Corvid::Analytics::Runtime {

std::string ItemParam::ToString() const {
    return TextUtils::Format(
        "FlowType:{0} - Name:{1} - Location:{2} - Amount:{3} - Total:{4}",
        {EnumName(FlowType), Name, Position, TextUtils::Number(Amount), TextUtils::Number(Total)});
}

}  // namespace Corvid::Analytics::Runtime
