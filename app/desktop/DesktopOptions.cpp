/*
 * Turns the process arguments into a DesktopOptions value in one pass: it starts from the struct's
 * defaults, and each recognised option overwrites its field, so a repeated option replaces the
 * earlier one. Problems are collected in errors while parsing goes on, so one run can report
 * several. Nothing here prints or exits; the caller has to look at ok() and showHelp.
 */
#include "app/desktop/DesktopOptions.h"

#include <cstdlib>
#include <string_view>

namespace desktop {

namespace {

// out is written only on success, which lets Parse pass an option's field directly and keep its
// default when the text is refused.
bool ParseDouble(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    // The whole text must be a number: "2.5s" leaves end at the s and is refused. The negated
    // comparison turns away NaN as well as negative values.
    if (end == text.c_str() || *end != '\0' || !(v >= 0.0)) return false;
    out = v;
    return true;
}

// Reads through a double, so "60.0" and "6e1" both give 60, while "59.94" is refused because it
// differs from its truncated 59.
bool ParseInt(const std::string& text, int& out) {
    double v = 0;
    if (!ParseDouble(text, v) || v != static_cast<double>(static_cast<int>(v))) return false;
    out = static_cast<int>(v);
    return true;
}

}  // namespace

// The defaults quoted here (3, Loading, 5, 60) repeat the struct's initialisers; change both
// together.
const char* DesktopOptions::Usage() {
    return "usage: minigames [options]\n"
           "  --screenshot FILE   write a PNG of the window after --after seconds, then exit\n"
           "  --after SECONDS     when to take the screenshot (default 3)\n"
           "  --screenshot-on T   take it once a trace line starting with T came (\"hub shown\",\n"
           "                      \"minigame shown\") and the picture has come to rest\n"
           "  --data DIR          data folder (default: the user's preference path)\n"
           "  --scene NAME        first scene (default Loading)\n"
           "  --headless          run without a window even when a display is present\n"
           "  --software          use the software renderer\n"
           "  --window WxH        window size in pixels\n"
           "  --ad-seconds S      countdown before an ad can be closed (default 5)\n"
           "  --seconds S         quit after S seconds\n"
           "  --fps N             frame rate cap (default 60)\n"
           "  --quiet             no trace on stdout\n"
           "  --verbose           the game's information lines on stderr, not only warnings and errors\n"
           "keys: Escape back, F2 shake, F3 network off, F4 network on, Space (held) a sound for the\n"
           "      microphone, louder the longer it is held\n";
}

DesktopOptions DesktopOptions::Parse(int argc, const char* const* argv) {
    DesktopOptions o;
    for (int i = 1; i < argc; ++i) {
        std::string key = argv[i];
        // Takes the next argument whatever it looks like, and moves the loop's own i past it so it
        // is not read as an option. When none is left it records the error itself, and returning
        // false keeps the && at the call from adding a second one.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                o.errors.push_back(key + " needs a value");
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (key == "--screenshot") {
            if (value(v)) o.screenshotPath = v;
        } else if (key == "--after") {
            if (value(v) && !ParseDouble(v, o.screenshotAfter)) o.errors.push_back("bad --after value " + v);
        } else if (key == "--screenshot-on") {
            if (value(v)) o.screenshotOn = v;
        } else if (key == "--data") {
            if (value(v)) o.dataFolder = v;
        } else if (key == "--scene") {
            if (value(v)) o.startScene = v;
        } else if (key == "--headless") {
            o.headless = true;
        } else if (key == "--software") {
            o.softwareRenderer = true;
        } else if (key == "--window") {
            if (value(v)) {
                size_t x = v.find('x');
                int w = 0, h = 0;
                // The missing x is tested first because npos + 1 would wrap to 0. "1280x720" gives
                // 1280 and 720; "1280x" fails on its empty height. Both sizes are stored together
                // or not at all.
                if (x == std::string::npos || !ParseInt(v.substr(0, x), w) || !ParseInt(v.substr(x + 1), h) ||
                    w < 1 || h < 1) {
                    o.errors.push_back("bad --window value " + v + " (expected WxH)");
                } else {
                    o.windowWidth = w;
                    o.windowHeight = h;
                }
            }
        } else if (key == "--ad-seconds") {
            if (value(v) && !ParseDouble(v, o.adCloseSeconds))
                o.errors.push_back("bad --ad-seconds value " + v);
        } else if (key == "--seconds") {
            if (value(v) && !ParseDouble(v, o.runSeconds)) o.errors.push_back("bad --seconds value " + v);
        } else if (key == "--fps") {
            if (value(v) && (!ParseInt(v, o.maxFps) || o.maxFps < 1))
                o.errors.push_back("bad --fps value " + v);
        } else if (key == "--quiet") {
            o.trace = false;
        } else if (key == "--verbose") {
            o.verbose = true;
        } else if (key == "--help" || key == "-h") {
            o.showHelp = true;
        } else {
            o.errors.push_back("unknown option " + key);
        }
    }
    return o;
}

}  // namespace desktop
