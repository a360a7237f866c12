#include "app/headless/HeadlessRunner.h"

#include <cstdio>
#include <fstream>

#include "app/headless/PlayScript.h"
#include "core/game/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "scenes/SceneTable.h"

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
    PlayScript script(
        e, [&e](const std::string& line) { Trace(e, line); }, kFrame);
    return script.Run(in);
}

}  // namespace

int RunHeadless(const HeadlessOptions& options) {
    engine::Engine::Options eo;
    eo.dataFolder = options.dataFolder;
    eo.virtualClock = true;
    engine::Engine e(eo);
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    Pelican::RegisterAllScenes(e);
    e.scenes().sceneLoaded.push_back(
        [&e](engine::Scene* s, engine::LoadSceneMode) { Trace(e, "scene loaded: " + s->name()); });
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
