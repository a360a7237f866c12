#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

// An overlay canvas holding one panel with N UI elements below it, in chains eight deep (each element an
// image, each nested a little inside its parent).
struct UiTree {
    Engine engine;
    RectTransform* panel = nullptr;
    std::vector<RectTransform*> leaves;

    explicit UiTree(int count) {
        Log::SetEnabled(false);
        engine.sceneBuilders().Register("Bench", [](Scene&) {});
        engine.scenes().LoadSceneImmediate("Bench");
        SceneObject* root = engine.CreateObject("Canvas");
        root->AddComponent<Canvas>();
        SceneObject* p = root->CreateChild("Panel");
        panel = p->AddComponent<RectTransform>();
        panel->setAnchors({0, 0}, {1, 1});
        panel->setSizeDelta({0, 0});
        for (int made = 0; made < count;) {
            SceneObject* parent = p;
            RectTransform* rt = nullptr;
            for (int d = 0; d < 8 && made < count; ++d, ++made) {
                SceneObject* o = parent->CreateChild(std::string("E").append(std::to_string(made)));
                rt = o->AddComponent<RectTransform>();
                rt->setAnchors({0.1f, 0.1f}, {0.9f, 0.9f});
                rt->setSizeDelta({-4, -4});
                rt->setAnchoredPosition({static_cast<float>(made % 7), 1});
                o->AddComponent<Image>();
                parent = o;
            }
            leaves.push_back(rt);
        }
        engine.RunFrames(2);
    }
};

// A frame of the engine with a UI of N elements of which nothing changes.
void BM_UiFrameUnchanged(benchmark::State& state) {
    UiTree tree(static_cast<int>(state.range(0)));
    for (auto _ : state) tree.engine.Frame(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UiFrameUnchanged)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same, with the panel above every element moved each frame (the rectangles below keep their places
// in it).
void BM_UiFramePanelMoved(benchmark::State& state) {
    UiTree tree(static_cast<int>(state.range(0)));
    float x = 0;
    for (auto _ : state) {
        x = x > 100 ? 0 : x + 1;
        tree.panel->setAnchoredPosition({x, 0});
        tree.engine.Frame(1.0 / 60.0);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UiFramePanelMoved)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same, with the panel resized each frame: every rectangle below is measured again.
void BM_UiFramePanelResized(benchmark::State& state) {
    UiTree tree(static_cast<int>(state.range(0)));
    float w = 0;
    for (auto _ : state) {
        w = w > 100 ? 0 : w + 1;
        tree.panel->setSizeDelta({-w, 0});
        tree.engine.Frame(1.0 / 60.0);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UiFramePanelResized)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same, with one leaf element resized each frame (a bar filling, a label growing).
void BM_UiFrameLeafChanged(benchmark::State& state) {
    UiTree tree(static_cast<int>(state.range(0)));
    float w = 0;
    for (auto _ : state) {
        w = w > 50 ? 0 : w + 1;
        tree.leaves.front()->setSizeDelta({w, 3});
        tree.engine.Frame(1.0 / 60.0);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UiFrameLeafChanged)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// World corners of a deep element (what drawing and hit tests ask of every element).
void BM_UiWorldCornersOfLeaf(benchmark::State& state) {
    UiTree tree(1000);
    Vector3 corners[4];
    for (auto _ : state) {
        tree.leaves[tree.leaves.size() / 2]->GetWorldCorners(corners);
        benchmark::DoNotOptimize(corners);
    }
}
BENCHMARK(BM_UiWorldCornersOfLeaf);

}  // namespace
