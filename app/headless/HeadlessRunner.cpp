/*
 * Starts the engine on a data folder, plays a script or a set stretch of time through it, and
 * turns the outcome into an exit code. The engine sits in one unique_ptr that the trace and
 * restart callbacks capture by reference, so a restart swaps the engine under both of them. The
 * folder name is held outside the engine, which lets saved data carry over from one engine to the
 * next.
 */
#include "app/headless/HeadlessRunner.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>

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

// One run of the app: the engine with the app's scenes and the trace of scene loads.
std::unique_ptr<engine::Engine> StartEngine(const std::string& dataFolder) {
    engine::Engine::Options eo;
    eo.dataFolder = dataFolder;
    eo.virtualClock = true;
    auto e = std::make_unique<engine::Engine>(eo);
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    Pelican::RegisterAllScenes(*e);
    // The callbacks are stored inside the engine they point to, so a raw pointer is enough. It
    // stays valid when the unique_ptr is moved out to the caller.
    engine::Engine* raw = e.get();
    e->scenes().sceneLoaded.push_back(
        [raw](engine::Scene* s, engine::LoadSceneMode) { Trace(*raw, "scene loaded: " + s->name()); });
    e->scenes().sceneUnloaded.push_back(
        [raw](engine::Scene* s) { Trace(*raw, "scene unloaded: " + s->name()); });
    return e;
}

// A fresh folder for a run without --data, kept across restarts and removed at the end.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::random_device rd;
        path_ = (std::filesystem::temp_directory_path() /
                 ("mg-headless-" + std::to_string(rd()) + std::to_string(rd())))
                    .string();
        std::error_code ec;
        std::filesystem::create_directories(path_, ec);
    }
    ~TemporaryFolder() {
        // The error_code overload does not throw, as a destructor must not let an exception
        // escape.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would remove the same folder a second time, possibly while the other object still
    // uses it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace

std::optional<engine::DateTime> ParseStartDate(const std::string& text) {
    // The length settles the form before parsing: 10 characters for a date, 19 for date and time.
    // A text with hours and minutes but no seconds has 16 and is refused.
    if (text.size() != 10 && text.size() != 19) return std::nullopt;
    std::optional<engine::DateTime> t = engine::DateTime::TryParse(text);
    if (!t) return std::nullopt;
    // A date alone starts at noon, as the clock's own default does.
    return text.size() == 10 ? t->AddHours(12) : t;
}

int RunHeadless(const HeadlessOptions& options) {
    std::unique_ptr<TemporaryFolder> temporary;
    std::string folder = options.dataFolder;
    if (folder.empty()) {
        temporary = std::make_unique<TemporaryFolder>();
        folder = temporary->path();
    }
    std::unique_ptr<engine::Engine> e = StartEngine(folder);
    // Set before the loading scene is requested, so the scene's start-up already sees the chosen
    // date.
    if (options.startTime) e->clock().SetNow(*options.startTime);
    Trace(*e, "start");
    e->scenes().LoadSceneAsync(Pelican::kLoadingScene);
    bool ok = true;
    if (!options.scriptPath.empty()) {
        std::ifstream in(options.scriptPath);
        if (!in) {
            std::fprintf(stderr, "cannot read script %s\n", options.scriptPath.c_str());
            ok = false;
        } else {
            PlayScript script(
                *e, [&e](const std::string& line) { Trace(*e, line); }, kFrame,
                [&e, &folder]() -> engine::Engine& {
                    // The old engine is destroyed before the next one is built, so two engines
                    // never share the folder. References into the old engine are dead from here
                    // on.
                    e.reset();
                    e = StartEngine(folder);
                    return *e;
                });
            ok = script.Run(in);
        }
    } else {
        e->RunSeconds(options.seconds, kFrame);
    }
    auto* gm = Pelican::GameManager::Instance();
    Trace(*e, std::string("end: ") + (gm ? "hub ready" : "no game manager") + ", " +
                  std::to_string(e->time().frameCount) + " frames");
    // The engine must go before the temporary folder, which is removed when this function returns.
    e.reset();
    return ok ? 0 : 1;
}

}  // namespace app
