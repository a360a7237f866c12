// Headless front end: runs the game on the virtual clock and prints a short trace.
//   minigames_headless [--scene NAME] [--frames N | --seconds S]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

struct Args {
    std::string scene = "Boot";
    int frames = 120;
};

Args Parse(int argc, char** argv) {
    Args a;
    for (int i = 1; i < argc; ++i) {
        std::string k = argv[i];
        auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (k == "--scene") {
            a.scene = next();
        } else if (k == "--frames") {
            a.frames = std::atoi(next().c_str());
        } else if (k == "--seconds") {
            a.frames = static_cast<int>(std::atof(next().c_str()) * 60.0);
        } else {
            std::fprintf(stderr, "unknown option %s\n", k.c_str());
        }
    }
    return a;
}

}  // namespace

int main(int argc, char** argv) {
    Args args = Parse(argc, argv);
    engine::Engine e;
    e.sceneBuilders().Register("Boot", [](engine::Scene& s) { s.CreateObject("Root"); });
    auto op = e.scenes().LoadSceneAsync(args.scene);
    e.RunFrames(args.frames);
    std::printf("scene %s: %s\n", args.scene.c_str(), op->succeeded() ? "loaded" : "failed");
    std::printf("frames %d, time %.2f s\n", e.time().frameCount, e.time().time);
    return op->succeeded() ? 0 : 1;
}
