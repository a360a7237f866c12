#pragma once

#include <string>

namespace app {

struct HeadlessOptions {
    double seconds = 12.0;   // how long to run when there is no script
    std::string dataFolder;  // empty: a temporary folder
    std::string scriptPath;  // optional play script
};

// Starts the app from its loading scene on the virtual clock, runs the script or the given time, and prints
// a trace (scene loads and unloads, script steps). Answers the process exit code.
int RunHeadless(const HeadlessOptions& options);

}  // namespace app
