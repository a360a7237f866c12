// Frame cost of the desktop front end with the hub shown: the game's frame plus drawing the picture, at a
// typical window size, with the software renderer (what a machine without a graphics card uses).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "app/desktop/CanvasDrawList.h"
#include "app/desktop/DesktopApp.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderQueue.h"

namespace {

// One app for all benchmarks, started once and run until the hub shows.
struct Folder {
    std::string path =
        (std::filesystem::temp_directory_path() / ("desktop_bench_" + std::to_string(getpid()))).string();
    ~Folder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

desktop::DesktopApp& HubApp() {
    static Folder folder;  // outlives the app below
    static std::unique_ptr<desktop::DesktopApp> app;
    if (!app) {
        desktop::DesktopOptions o;
        o.headless = true;
        o.trace = false;
        o.windowWidth = 608;
        o.windowHeight = 1080;
        o.runSeconds = 1e9;
        o.dataFolder = folder.path;
        app = std::make_unique<desktop::DesktopApp>(o);
        app->Start();
        for (int i = 0; i < 60 * 20; ++i) {
            app->Step(1.0 / 60.0);
            const auto& lines = app->traceLines();
            if (std::find(lines.begin(), lines.end(), "hub shown") != lines.end()) break;
        }
        for (int i = 0; i < 30; ++i) app->Step(1.0 / 60.0);
    }
    return *app;
}

void BM_HubFrame(benchmark::State& state) {
    auto& app = HubApp();
    for (auto _ : state) app.Step(1.0 / 60.0);
    state.SetLabel("events + game frame + drawing, 608x1080");
}
BENCHMARK(BM_HubFrame)->Unit(benchmark::kMillisecond);

void BM_HubDrawOnly(benchmark::State& state) {
    auto& app = HubApp();
    for (auto _ : state) app.Draw();
}
BENCHMARK(BM_HubDrawOnly)->Unit(benchmark::kMillisecond);

void BM_HubDrawLists(benchmark::State& state) {
    auto& app = HubApp();
    size_t n = 0;
    for (auto _ : state) {
        auto frame = engine::RenderQueue::BuildFrame(*app.engine());
        auto ui = desktop::CanvasDrawList::Build(*app.engine());
        n = ui.size();
        benchmark::DoNotOptimize(frame);
    }
    state.counters["ui_commands"] = static_cast<double>(n);
}
BENCHMARK(BM_HubDrawLists)->Unit(benchmark::kMicrosecond);

}  // namespace
