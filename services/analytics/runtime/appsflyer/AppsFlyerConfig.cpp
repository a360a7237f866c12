/*
 * Answers include-list lookups from a set built once, so names added to IncludeEvents after the
 * first check are not seen.
 */
#include "services/analytics/runtime/appsflyer/AppsFlyerConfig.h"

namespace Corvid::Analytics::Runtime::AppsFlyer {

bool AppsFlyerConfig::CheckInclude(const std::string& eventName) {
    if (!_events) _events.emplace(IncludeEvents.begin(), IncludeEvents.end());
    return _events->count(eventName) > 0;
}

}  // namespace Corvid::Analytics::Runtime::AppsFlyer
