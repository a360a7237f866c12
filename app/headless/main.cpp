// Headless front end: runs the game on the virtual clock and prints a trace of what happens; a play script
// drives it (see --help).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/headless/HeadlessRunner.h"
#include "app/headless/MinigameList.h"
#include "app/headless/PlayScript.h"
#include "core/LevelName.h"

namespace {

// Turns the command line into one HeadlessOptions and hands it to RunHeadless, whose result
// becomes the exit code. Arguments are read left to right, so a repeated option keeps its last
// value. A bad option or value stops with code 2 before any game runs, while --list and --help
// print and return 0 at once, leaving later arguments unread.
void PrintHelp() {
    std::puts("usage: minigames_headless [--seconds S] [--data DIR] [--date DATE] [--script FILE] | --list");
    std::puts("  --list         print every minigame: name, hub title, built or placeholder (tab-separated)");
    std::puts("  --seconds S    run S seconds of game time when there is no script (default 12)");
    std::puts("  --data DIR     the saved game's folder (default: a fresh temporary one)");
    std::puts("  --date DATE    the calendar date the clock starts at: YYYY-MM-DD (at noon, local time) or");
    std::puts("                 \"YYYY-MM-DD HH:MM:SS\" (default 2026-01-01, noon UTC)");
    std::puts("  --script FILE  play the script, one command a line:");
    std::fputs(app::PlayScript::CommandHelp(), stdout);
    std::puts("Minigame numbers for load-minigame (the name works too; --list gives their titles):");
    // The index is cast straight to LEVEL_NAME, so the numbers hold only while the enum runs from
    // 0 to kLevelNameCount - 1 without gaps.
    for (int i = 0; i < kLevelNameCount; ++i)
        std::printf("  %2d %s\n", i, std::string(ToString(static_cast<LEVEL_NAME>(i))).c_str());
}

}  // namespace

int main(int argc, char** argv) {
    app::HeadlessOptions options;
    for (int i = 1; i < argc; ++i) {
        std::string k = argv[i];
        // Moves i onto the value, so the loop does not read it again as an option; when nothing
        // follows, i stays and the value is empty.
        auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (k == "--seconds") {
            char* end = nullptr;
            std::string v = next();
            options.seconds = std::strtod(v.c_str(), &end);
            // strtod leaves end at the first character it could not use, so "2.5s" stops at the s
            // and is refused. An empty value needs its own test: end then already points at the
            // terminating zero and the result is 0.
            if (v.empty() || *end != '\0' || options.seconds < 0) {
                std::fprintf(stderr, "--seconds takes a number of seconds, not '%s'\n", v.c_str());
                return 2;
            }
        } else if (k == "--data") {
            options.dataFolder = next();
        } else if (k == "--date") {
            std::string v = next();
            options.startTime = app::ParseStartDate(v);
            if (!options.startTime) {
                std::fprintf(stderr, "--date takes YYYY-MM-DD or \"YYYY-MM-DD HH:MM:SS\", not '%s'\n",
                             v.c_str());
                return 2;
            }
        } else if (k == "--script") {
            options.scriptPath = next();
        } else if (k == "--list") {
            for (const std::string& line : app::MinigameListLines()) std::puts(line.c_str());
            return 0;
        } else if (k == "--help" || k == "-h") {
            PrintHelp();
            return 0;
        } else {
            std::fprintf(stderr, "unknown option %s (see --help)\n", k.c_str());
            return 2;
        }
    }
    return app::RunHeadless(options);
}
