/*
 * Renders a level report as one line of text from two joined patterns. Placeholder numbers restart
 * at {0} in the second, and the first ends in " - " to keep the separator at the join. Options are
 * left out.
 */
#include "services/analytics/runtime/ProgressParam.h"

#include "services/analytics/runtime/TextUtils.h"

namespace Corvid::Analytics::Runtime {

std::string ProgressParam::ToString() const {
    return TextUtils::Format("Level:{0} - GameMode:{1} - Status:{2} - StatusNote:{3} - ",
                             {TextUtils::Number(Level), GameMode, EnumName(Status), StatusNote}) +
           TextUtils::Format(
               "Duration:{0} - MoveUsed:{1} - LivesUsed:{2} - HintUsed:{3} - CheckPoints:{4}",
               {TextUtils::Number(Duration), TextUtils::Number(MoveUsed), TextUtils::Number(LivesUsed),
                TextUtils::Number(HintUsed), TextUtils::Number(CheckPoints)});
}

}  // namespace Corvid::Analytics::Runtime
