#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/ObjectSlab.h"

namespace {

class Piece : public engine::Component {
public:
    int value = 0;
};

// A level of N objects: a tenth of them roots, each root holding nine children with a component each.
void BuildLevel(engine::Scene& s, int count) {
    for (int i = 0; i < count / 10; ++i) {
        engine::SceneObject* root = s.CreateObject("Group");
        root->AddComponent<Piece>();
        for (int k = 0; k < 9; ++k) root->CreateChild("Piece")->AddComponent<Piece>();
    }
}

// Unloading a scene of N objects (by loading an empty one in its place) and freeing them. The "unload_ms"
// counter is the unload's own part, what the frame that leaves the scene pays (the memory of a large scene
// is freed over the following frames).
void BM_UnloadScene(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    engine::Engine e;
    int count = static_cast<int>(state.range(0));
    e.sceneBuilders().Register("Level", [count](engine::Scene& s) { BuildLevel(s, count); });
    e.sceneBuilders().Register("Empty", [](engine::Scene&) {});
    double unloadSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        e.scenes().LoadSceneImmediate("Level");
        state.ResumeTiming();
        const auto started = std::chrono::steady_clock::now();
        e.scenes().LoadSceneImmediate("Empty");
        unloadSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        e.FreeAllReleased();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["unload_ms"] = 1000.0 * unloadSeconds / static_cast<double>(state.iterations());
    // Memory the object slabs hold (kept for the next scene's objects).
    state.counters["slab_MiB"] = static_cast<double>(engine::ObjectSlab::ReservedBytes()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_UnloadScene)->Arg(1000)->Arg(10000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The same with every object a root of the scene (a level spawned flat).
void BM_UnloadFlatScene(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    engine::Engine e;
    int count = static_cast<int>(state.range(0));
    e.sceneBuilders().Register("Level", [count](engine::Scene& s) {
        for (int i = 0; i < count; ++i) s.CreateObject("Piece")->AddComponent<Piece>();
    });
    e.sceneBuilders().Register("Empty", [](engine::Scene&) {});
    for (auto _ : state) {
        state.PauseTiming();
        e.scenes().LoadSceneImmediate("Level");
        state.ResumeTiming();
        e.scenes().LoadSceneImmediate("Empty");
        e.FreeAllReleased();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UnloadFlatScene)->Arg(1000)->Arg(10000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

// N pieces under one board destroyed one by one in the same frame (a board cleared).
void BM_DestroySiblingsInOneFrame(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    engine::Engine e;
    e.sceneBuilders().Register("Bench", [](engine::Scene&) {});
    e.scenes().LoadSceneImmediate("Bench");
    std::vector<engine::SceneObject*> pieces;
    for (auto _ : state) {
        state.PauseTiming();
        engine::SceneObject* board = e.CreateObject("Board");
        pieces.clear();
        for (int i = 0; i < state.range(0); ++i) {
            engine::SceneObject* p = board->CreateChild("Piece");
            p->AddComponent<Piece>();
            pieces.push_back(p);
        }
        state.ResumeTiming();
        for (engine::SceneObject* p : pieces) e.Destroy(p);
        e.Flush();
        state.PauseTiming();
        e.DestroyImmediate(board);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DestroySiblingsInOneFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Creating an engine with N objects and tearing it down.
void BM_EngineTeardown(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto e = std::make_unique<engine::Engine>();
        e->sceneBuilders().Register("Level", [count](engine::Scene& s) { BuildLevel(s, count); });
        e->scenes().LoadSceneImmediate("Level");
        state.ResumeTiming();
        e.reset();
    }
}
BENCHMARK(BM_EngineTeardown)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
