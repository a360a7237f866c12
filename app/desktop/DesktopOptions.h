#pragma once

#include <optional>
#include <string>
#include <vector>

namespace desktop {

// Command line of the desktop front end.
//   minigames [--screenshot FILE --after SECONDS] [--data DIR] [--scene NAME] [--headless]
//             [--software] [--window WxH] [--ad-seconds S] [--seconds S] [--fps N] [--quiet] [--verbose]
struct DesktopOptions {
    std::string screenshotPath;    // empty: no screenshot
    double screenshotAfter = 3.0;  // seconds since start (game time when headless)
    std::string screenshotOn;      // not empty: after the first trace line starting with it, instead
    std::string dataFolder;        // empty: the user's preference path
    std::string startScene = "Loading";
    bool headless = false;          // no window even when a display is present
    bool softwareRenderer = false;  // skip the accelerated renderer
    int windowWidth = 0;            // 0: fit the screen
    int windowHeight = 0;
    double adCloseSeconds = 5.0;  // countdown before an ad placeholder can be closed
    double runSeconds = 0.0;      // > 0: quit after this long (headless default 10 s)
    int maxFps = 60;
    // false: without a window, frames are drawn only for a screenshot or when Draw() is called (for runs
    // that look at the picture only now and then); not a command-line option.
    bool drawEachFrame = true;
    bool trace = true;     // print the trace lines on stdout
    bool verbose = false;  // the engine's information lines too, not only its warnings and errors
    bool showHelp = false;
    std::vector<std::string> errors;  // unknown options and bad values

    bool ok() const { return errors.empty(); }
    static DesktopOptions Parse(int argc, const char* const* argv);
    static const char* Usage();
};

}  // namespace desktop
