#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

class Spinner : public engine::Component {
public:
    float angle = 0.0f;
    void Update() override { angle += engine().time().deltaTime * 90.0f; }
};

// A component with no per-frame hook: state, a marker, a data holder.
class Marker : public engine::Component {
public:
    int value = 0;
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
BENCHMARK(BM_FrameWithComponents)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The same count of live components, none of which has a per-frame hook.
void BM_FrameIdleComponents(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    engine::Engine e;
    e.sceneBuilders().Register("Bench", [&](engine::Scene& s) {
        for (int i = 0; i < state.range(0); ++i) s.CreateObject("Obj")->AddComponent<Marker>();
    });
    e.scenes().LoadSceneImmediate("Bench");
    e.RunFrames(2);
    for (auto _ : state) e.Frame(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameIdleComponents)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// N live components of which one in a hundred updates.
void BM_FrameFewUpdating(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    engine::Engine e;
    e.sceneBuilders().Register("Bench", [&](engine::Scene& s) {
        for (int i = 0; i < state.range(0); ++i) {
            engine::SceneObject* o = s.CreateObject("Obj");
            if (i % 100 == 0) {
                o->AddComponent<Spinner>();
            } else {
                o->AddComponent<Marker>();
            }
        }
    });
    e.scenes().LoadSceneImmediate("Bench");
    e.RunFrames(2);
    for (auto _ : state) e.Frame(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameFewUpdating)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// World position of the leaf of a chain of N nested objects, read with nothing moved in between.
void BM_WorldPositionOfDeepLeaf(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    engine::Engine e;
    e.sceneBuilders().Register("Bench", [](engine::Scene&) {});
    e.scenes().LoadSceneImmediate("Bench");
    engine::Transform* t = e.CreateObject("Root")->transform();
    for (int i = 0; i < state.range(0); ++i) {
        t = e.CreateObject("Link", t)->transform();
        t->setLocalPosition({1, 0, 0});
        t->setLocalEulerAngles({0, 0, 3});
    }
    for (auto _ : state) benchmark::DoNotOptimize(t->position());
}
BENCHMARK(BM_WorldPositionOfDeepLeaf)->Arg(8)->Arg(64);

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
