/*
 * Builds the text form of a tutorial report from its id and action type; Duration does not appear
 * in it.
 */
#include "services/analytics/runtime/TutorialParam.h"

#include "services/analytics/runtime/TextUtils.h"

namespace Corvid::Analytics::Runtime {

std::string TutorialParam::ToString() const {
    return TextUtils::Format("Id:{0}, ActionType:{1}", {Id, EnumName(ActionType)});
}

}  // namespace Corvid::Analytics::Runtime
