#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

class Spinner : public engine::Component {
public:
    float angle = 0.0f;
    void Update() override { angle += engine().time().deltaTime * 90.0f; }
};

// Cost of one frame with N live components doing trivial per-frame work.
void BM_FrameWithComponents(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    engine::Engine e;
    e.sceneBuilders().Register("Bench", [&](engine::Scene& s) {
        for (int i = 0; i < state.range(0); ++i) s.CreateObject("Obj")->AddComponent<Spinner>();
    });
    e.scenes().LoadSceneImmediate("Bench");
    e.RunFrames(2);
    for (auto _ : state) e.Frame(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithComponents)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Creating the engine and loading a first scene.
void BM_EngineColdStart(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    for (auto _ : state) {
        engine::Engine e;
        e.sceneBuilders().Register("Boot", [](engine::Scene& s) { s.CreateObject("Root"); });
        e.scenes().LoadSceneImmediate("Boot");
        e.Frame(1.0 / 60.0);
        benchmark::DoNotOptimize(e.time().frameCount);
    }
}
BENCHMARK(BM_EngineColdStart)->Unit(benchmark::kMicrosecond);

}  // namespace
