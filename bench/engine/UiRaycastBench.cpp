/*
 * Times two costs of pointer input on a crowded canvas: a bare raycast, and whole engine frames
 * that take in a press and a release. Each benchmark builds its own UiScene, whose constructor
 * loads an empty scene, lays out the elements and runs a frame before timing begins. Both then use
 * the same screen point, so their times concern the same stack of elements.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

// A screen of 500 UI elements: 25 panels (each with a canvas group) of 19 buttons with an icon pattern,
// spread over a 1080 x 1920 overlay canvas, so a point in the middle overlaps several of them.
struct UiScene {
    Engine engine;
    Vector2 point{540, 960};

    UiScene() {
        Log::SetEnabled(false);
        engine.sceneBuilders().Register("Bench", [](Scene&) {});
        engine.scenes().LoadSceneImmediate("Bench");
        EventSystem::Install(engine);
        SceneObject* root = engine.CreateObject("Canvas");
        root->AddComponent<Canvas>();
        root->AddComponent<GraphicRaycaster>();
        int count = 0;
        for (int p = 0; p < 25; ++p) {
            SceneObject* panel = root->CreateChild("Panel" + std::to_string(p));
            auto* prt = panel->AddComponent<RectTransform>();
            prt->setSizeDelta({1000, 1800});
            // Panels shift by at most 16 units each way, so all 25 cover nearly the same area.
            // Panel 7 has p % 5 = 2 and p / 5 = 1 and sits at (8, 4).
            prt->setAnchoredPosition({static_cast<float>(p % 5) * 4.0f, static_cast<float>(p / 5) * 4.0f});
            panel->AddComponent<CanvasGroup>();
            panel->AddComponent<Image>();
            ++count;
            for (int i = 0; i < 19; ++i) {
                SceneObject* b = panel->CreateChild("Btn" + std::to_string(i));
                auto* rt = b->AddComponent<RectTransform>();
                rt->setSizeDelta({200, 120});
                // Columns 120 apart and rows 100 apart are closer than the 200 x 120 size, so
                // neighbours overlap as well. The last button, 18, has column 2 and row 4 and
                // lands at (60, 200).
                rt->setAnchoredPosition({static_cast<float>(i % 4) * 120.0f - 180.0f,
                                         static_cast<float>(i / 4) * 100.0f - 200.0f});
                b->AddComponent<Image>();
                b->AddComponent<Button>();
                ++count;
            }
        }
        // The first layout and first frame happen here, which keeps their cost out of the timed
        // loops.
        Canvas::ForceUpdateCanvases(engine);
        engine.RunFrames(1);
        benchmark::DoNotOptimize(count);
    }
};

void BM_EventSystemRaycastAll500(benchmark::State& state) {
    UiScene scene;
    EventSystem& es = EventSystem::Of(scene.engine);
    std::vector<RaycastResult> results;
    for (auto _ : state) {
        es.RaycastAll(scene.point, results);
        benchmark::DoNotOptimize(results.data());
    }
    state.counters["hits"] = static_cast<double>(results.size());
}
BENCHMARK(BM_EventSystemRaycastAll500)->Unit(benchmark::kMicrosecond);

// A full press and release through the event system (two frames of the engine).
void BM_EventSystemClickFrame500(benchmark::State& state) {
    UiScene scene;
    Input& in = Input::Of(scene.engine);
    for (auto _ : state) {
        // Press and release share pointer id and point, and each gets its own frame, so the
        // pointer is up again before the next iteration presses.
        in.InjectPointerDown(0, scene.point);
        scene.engine.Frame(1.0 / 60.0);
        in.InjectPointerUp(0, scene.point);
        scene.engine.Frame(1.0 / 60.0);
    }
}
BENCHMARK(BM_EventSystemClickFrame500)->Unit(benchmark::kMicrosecond);

}  // namespace
