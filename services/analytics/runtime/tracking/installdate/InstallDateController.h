#pragma once

#include "engine/core/DateTime.h"

namespace Corvid::Analytics::Runtime::Tracking::InstallDate {

// The install date, fixed at its first read ("install_date", "yyyy-MM-dd", UTC).
class InstallDateController {
public:
    static constexpr const char* DAYS_SINCE_INSTALLS = "days_since_installs";
    static constexpr const char* InstallDateKey = "install_date";
    static constexpr const char* DateFormat = "yyyy-MM-dd";

    // Whole days since the install; 0 on the install day.
    int GetDaysSinceInstall();

    // The stored date at midnight; a missing or unreadable one is replaced by today's UTC date and the
    // current UTC time is returned.
    static engine::DateTime InstallDate();
    static void SetInstallDate(engine::DateTime date);
};

}  // namespace Corvid::Analytics::Runtime::Tracking::InstallDate
