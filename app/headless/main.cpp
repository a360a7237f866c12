// Headless front end: runs the game on the virtual clock and prints a trace of what happens.
//   minigames_headless [--seconds S] [--data DIR] [--script FILE]
// A script holds one command a line: "wait SECONDS", "frames N", "expect-scene NAME", "load-minigame INDEX",
// "home"; lines starting with '#' are comments.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/headless/HeadlessRunner.h"

int main(int argc, char** argv) {
    app::HeadlessOptions options;
    for (int i = 1; i < argc; ++i) {
        std::string k = argv[i];
        auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (k == "--seconds") {
            options.seconds = std::atof(next().c_str());
        } else if (k == "--data") {
            options.dataFolder = next();
        } else if (k == "--script") {
            options.scriptPath = next();
        } else if (k == "--help") {
            std::puts("usage: minigames_headless [--seconds S] [--data DIR] [--script FILE]");
            return 0;
        } else {
            std::fprintf(stderr, "unknown option %s\n", k.c_str());
            return 2;
        }
    }
    return app::RunHeadless(options);
}
