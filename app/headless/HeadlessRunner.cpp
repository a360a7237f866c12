#include "app/headless/HeadlessRunner.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "core/game/GameManager.h"
#include "core/scenes/SceneTable.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace app {
namespace {

constexpr double kFrame = 1.0 / 60.0;

void Trace(engine::Engine& e, const std::string& line) {
    std::printf("[%7.2f] %s\n", e.time().unscaledTime, line.c_str());
    std::fflush(stdout);
}

bool RunScript(engine::Engine& e, const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "cannot read script %s\n", path.c_str());
        return false;
    }
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string cmd;
        words >> cmd;
        if (cmd == "wait") {
            double s = 0;
            words >> s;
            e.RunSeconds(s, kFrame);
        } else if (cmd == "frames") {
            int n = 0;
            words >> n;
            e.RunFrames(n, kFrame);
        } else if (cmd == "expect-scene") {
            std::string name;
            words >> name;
            if (!e.scenes().GetSceneByName(name)) {
                Trace(e, "FAILED line " + std::to_string(lineNo) + ": scene " + name + " is not loaded");
                return false;
            }
            Trace(e, "ok: scene " + name + " is loaded");
        } else if (cmd == "load-minigame") {
            int index = -1;
            words >> index;
            auto* gm = Pelican::GameManager::Instance();
            if (!gm) {
                Trace(e, "FAILED line " + std::to_string(lineNo) + ": no game manager");
                return false;
            }
            gm->LoadAddressbleLevel(index);
        } else if (cmd == "home") {
            if (auto* gm = Pelican::GameManager::Instance()) gm->LoadHome();
        } else {
            Trace(e, "FAILED line " + std::to_string(lineNo) + ": unknown command " + cmd);
            return false;
        }
    }
    return true;
}

}  // namespace

int RunHeadless(const HeadlessOptions& options) {
    engine::Engine::Options eo;
    eo.dataFolder = options.dataFolder;
    eo.virtualClock = true;
    engine::Engine e(eo);
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    Pelican::RegisterAllScenes(e);
    e.scenes().sceneLoaded.push_back([&e](engine::Scene* s, engine::LoadSceneMode) { Trace(e, "scene loaded: " + s->name()); });
    e.scenes().sceneUnloaded.push_back([&e](engine::Scene* s) { Trace(e, "scene unloaded: " + s->name()); });
    Trace(e, "start");
    e.scenes().LoadSceneAsync(Pelican::kLoadingScene);
    bool ok = true;
    if (!options.scriptPath.empty()) {
        ok = RunScript(e, options.scriptPath);
    } else {
        e.RunSeconds(options.seconds, kFrame);
    }
    auto* gm = Pelican::GameManager::Instance();
    Trace(e, std::string("end: ") + (gm ? "hub ready" : "no game manager") + ", " +
                 std::to_string(e.time().frameCount) + " frames");
    return ok ? 0 : 1;
}

}  // namespace app
