/*
 * Writes a custom event as one line of text with its parameter names, not their values; an absent
 * body and an empty one read alike.
 */
#include "services/analytics/runtime/CustomParam.h"

#include "services/analytics/runtime/TextUtils.h"

namespace Corvid::Analytics::Runtime {

// With parameters "a" and "b" the body reads "a, b".
std::string CustomParam::ToString() const {
    std::string body;
    if (Body) {
        for (const ExtraParam& p : *Body) {
            if (!body.empty()) body += ", ";
            body += p.ParamName;
        }
    }
    return TextUtils::Format("EventName:{0} - Body:{1}", {EventName, body});
}

}  // namespace Corvid::Analytics::Runtime
