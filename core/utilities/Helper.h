#pragma once

#include <optional>
#include <string>

#include "engine/core/DateTime.h"

namespace Pelican::Utilities {

// Number and timer texts, calendar-day checks against stored time stamps, and the app-open permission flag.
class Helper {
public:
    // An app-open advertisement on resume is shown only while this is set.
    static bool IsPermissionShowAOA;

    // True exactly once, on a start on the third calendar day after the first recorded start.
    static bool CheckLoginD3();
    // Days from the midnight of a stored local time to now; nullopt (logged) when the text cannot be read.
    static std::optional<double> DaysSince(const std::string& storedText, const char* key);
};

}  // namespace Pelican::Utilities
