/*
 * Times the shared wait cache in two ways, through many coroutines run by the engine's frame loop
 * and through bare lookups, and then a full minigame visit through the game manager. The
 * engine-driven cases register their scene builders first, load the scenes, and only then enter
 * the timed loop, so setup stays out of the measurement.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "core/game/GameManager.h"
#include "core/game/Yielders.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "scenes/SceneTable.h"
#include "services/ads/AdServicesScene.h"
#include "services/analytics/AnalyticsServicesScene.h"

namespace {

// Many routines each taking their waits from the shared cache, every frame.
class Waiter : public engine::Component {
public:
    engine::Routine Loop() {
        for (;;) {
            co_await Pelican::Yielders::Get(0.02f);
        }
    }
};

void BM_YieldersGetFromManyRoutines(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    engine::Engine e;
    // The builder captures state by reference, which holds because the scene is loaded within this
    // function.
    e.sceneBuilders().Register("Bench", [&](engine::Scene& s) {
        for (int i = 0; i < state.range(0); ++i) s.CreateObject("W")->AddComponent<Waiter>();
    });
    e.scenes().LoadSceneImmediate("Bench");
    for (auto* w : e.FindObjectsOfType<Waiter>()) w->StartCoroutine(w->Loop());
    for (auto _ : state) e.Frame(1.0 / 60.0);
    // Items are waiters times frames: 10 iterations with 1000 waiters count as 10000.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_YieldersGetFromManyRoutines)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_YieldersGetLookup(benchmark::State& state) {
    const float durations[] = {0.2f, 0.5f, 1.0f, 0.25f, 2.0f};
    size_t i = 0;
    // The index wraps after five calls, so call 6 asks for 0.2 again; passing the address on keeps
    // the lookup from being optimised away.
    for (auto _ : state) benchmark::DoNotOptimize(&Pelican::Yielders::Get(durations[i++ % 5]));
}
BENCHMARK(BM_YieldersGetLookup);

// A whole load-play-home cycle of a placeholder minigame on the virtual clock (frames included).
void BM_LoadPlayHomeCycle(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    engine::Engine e;
    Pelican::RegisterAllScenes(e);
    e.sceneBuilders().Register("BenchServices", [](engine::Scene& s) {
        Pelican::BuildAdServices(s);
        Pelican::BuildStartupAnalytics(s);
    });
    e.scenes().LoadSceneImmediate("BenchServices");
    e.scenes().LoadSceneImmediate(Pelican::kMasterScene);
    e.RunFrames(2);
    auto* gm = Pelican::GameManager::Instance();
    int frames = 0;
    for (auto _ : state) {
        // One iteration advances the clock by 1 s of play and 0.5 s of home.
        gm->LoadAddressbleLevel(static_cast<int>(LEVEL_NAME::LVL_LUDO));
        for (int i = 0; i < 60; ++i) e.Frame(1.0 / 60.0);
        gm->LoadHome();
        for (int i = 0; i < 30; ++i) e.Frame(1.0 / 60.0);
        frames += 90;
    }
    // Must match the two loops above, 60 + 30.
    state.counters["frames_per_cycle"] = 90;
}
BENCHMARK(BM_LoadPlayHomeCycle)->Unit(benchmark::kMillisecond);

}  // namespace
