#pragma once

#include <optional>
#include <string>

#include "engine/core/DateTime.h"

namespace app {

struct HeadlessOptions {
    double seconds = 12.0;   // how long to run when there is no script
    std::string dataFolder;  // empty: a temporary folder
    std::string scriptPath;  // optional play script
    // The local date and time the calendar clock starts at (the clock's default otherwise).
    std::optional<engine::DateTime> startTime;
};

// Starts the app from its loading scene on the virtual clock, runs the script or the given time, and prints
// a trace (scene loads and unloads, script steps). Answers the process exit code.
int RunHeadless(const HeadlessOptions& options);

// The local start time of a --date value: "YYYY-MM-DD" (at noon) or "YYYY-MM-DD HH:MM:SS"; nothing for any
// other text.
std::optional<engine::DateTime> ParseStartDate(const std::string& text);

}  // namespace app
