#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/AppStart.h"
#include "engine/core/Engine.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/paint/PaintableSprite.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "minigames/satisfying/task_collection/MoravindLevels.h"
#include "minigames/satisfying/task_collection/PaintTask.h"

namespace {

namespace mv = Quillo::Moravind;

// The largest paintable texture of the collection's levels: the window of the first level (600 x 600
// pixels), with the sponge's brush.
struct WindowLevel {
    std::unique_ptr<engine::Engine> engine = benchsupport::StartApp();
    mv::PaintCanvasControl* canvas = nullptr;
    WindowLevel() {
        mv::MoravindLevels::RegisterLevelScenes(*engine);
        engine->scenes().LoadSceneImmediate(mv::MoravindLevels::SceneName(0),
                                            engine::LoadSceneMode::Additive);
        engine->RunFrames(2, benchsupport::kFrame);
        for (auto* c : engine->FindObjectsOfType<mv::PaintCanvasControl>()) canvas = c;
        canvas->Activate();
        canvas->SetUp(false);
    }
};

// One stroke across the whole width of the window, then a fresh read of the wiped ratio.
void BM_WindowStrokeThenFreshRatio(benchmark::State& state) {
    WindowLevel level;
    engine::PaintBrush brush;
    brush.size = 180.0f;
    brush.erase = true;
    float y = -0.8f;
    for (auto _ : state) {
        level.canvas->paintSprite()->PaintWorldLine({-3.2f, y, 0}, {3.2f, y, 0}, brush);
        level.canvas->paintCounter()->MarkForFreshRead();
        benchmark::DoNotOptimize(level.canvas->GetRatio());
        y += 0.9f;
        if (y > 4.8f) {
            y = -0.8f;
            // The window gets dirty again, untimed.
            state.PauseTiming();
            level.canvas->paintTexture()->baseColor = engine::Color(1, 1, 1, 1);
            level.canvas->paintTexture()->Clear();
            level.canvas->SetUp(false);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_WindowStrokeThenFreshRatio)->Unit(benchmark::kMicrosecond);

// The same stroke with the counter following it (no fresh read), as the release check reads it.
void BM_WindowStrokeThenRatio(benchmark::State& state) {
    WindowLevel level;
    engine::PaintBrush brush;
    brush.size = 180.0f;
    brush.erase = true;
    float y = -0.8f;
    for (auto _ : state) {
        level.canvas->paintSprite()->PaintWorldLine({-3.2f, y, 0}, {3.2f, y, 0}, brush);
        benchmark::DoNotOptimize(level.canvas->GetRatio());
        y += 0.9f;
        if (y > 4.8f) y = -0.8f;
    }
}
BENCHMARK(BM_WindowStrokeThenRatio)->Unit(benchmark::kMicrosecond);

}  // namespace
