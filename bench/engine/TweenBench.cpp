#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace {

// One normal-pass update of the manager with `range(0)` running tweens: a mix of float and vector value
// tweens, endless yoyo loops so none finishes while the benchmark runs.
void BM_TweenManagerUpdate(benchmark::State& state) {
    using namespace engine;
    const int count = static_cast<int>(state.range(0));
    TweenManager manager;
    manager.SetCapacity(count, 125);
    std::vector<float> floats(static_cast<size_t>(count));
    std::vector<Vector3> vectors(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const float d = 0.5f + 0.001f * static_cast<float>(i);
        if (i % 2 == 0) {
            float* f = &floats[static_cast<size_t>(i)];
            Tween::To([f] { return *f; }, [f](float v) { *f = v; }, 10.0f, d).SetLoops(-1, LoopType::Yoyo);
        } else {
            Vector3* v = &vectors[static_cast<size_t>(i)];
            Tween::To([v] { return *v; }, [v](const Vector3& x) { *v = x; }, Vector3{1, 2, 3}, d)
                .SetEase(Ease::OutBack)
                .SetLoops(-1, LoopType::Yoyo);
        }
    }
    for (auto _ : state) {
        manager.Update(UpdateType::Normal, 1.0f / 60.0f, 1.0f / 60.0f);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TweenManagerUpdate)->Arg(1000);

}  // namespace
