#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/scene/SceneObject.h"

namespace {

struct Canvas2048 {
    engine::Engine engine;
    engine::SceneObject* object = nullptr;
    engine::PaintableTexture* texture = nullptr;
    engine::ChangeCounter* counter = nullptr;
    Canvas2048() {
        object = engine.CreateObject("Canvas");
        texture = object->AddComponent<engine::PaintableTexture>();
        texture->baseColor = engine::Color(1, 1, 1, 0);
        texture->Create(2048, 2048);
        counter = object->AddComponent<engine::ChangeCounter>();
        counter->setReferenceColor(engine::Color(1, 1, 1, 0));
        counter->Count();
    }
};

// One pointer sample of a drag with a 64-pixel brush (a short stroke from the previous sample), then a
// read of the painted ratio.
void BM_PaintSample64AndRatio(benchmark::State& state) {
    Canvas2048 c;
    engine::PaintBrush brush;
    brush.size = 64;
    brush.hardness = 0.8f;
    float x = 100;
    int row = 0;
    for (auto _ : state) {
        float y = 100.0f + static_cast<float>(row % 28) * 70.0f;
        c.texture->PaintLine({x, y}, {x + 12, y}, brush);
        benchmark::DoNotOptimize(c.counter->Ratio());
        x += 12;
        if (x > 1900) {
            x = 100;
            ++row;
        }
    }
}
BENCHMARK(BM_PaintSample64AndRatio);

// The same ratio by counting every pixel of the texture.
void BM_FullRecount2048(benchmark::State& state) {
    Canvas2048 c;
    for (auto _ : state) {
        c.counter->MarkForFreshRead();
        benchmark::DoNotOptimize(c.counter->Ratio());
    }
}
BENCHMARK(BM_FullRecount2048)->Unit(benchmark::kMillisecond);

}  // namespace
