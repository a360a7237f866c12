/*
 * Renders a purchase report as one line of text; FailedReason is printed even when it is empty.
 */
#include "services/analytics/runtime/IAPParam.h"

#include "services/analytics/runtime/TextUtils.h"

namespace Corvid::Analytics::Runtime {

std::string IAPParam::ToString() const {
    return TextUtils::Format("ProductId:{0} ActionType:{1} FailedReason:{2}",
                             {ProductId, EnumName(ActionType), FailedReason});
}

}  // namespace Corvid::Analytics::Runtime
