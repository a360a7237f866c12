// A frame of the hydraulic press in free play with both boosters running: the belt carries MaxItemSpawn
// objects at four times the speed, the press cycles at its boosted speed, objects that leave the belt go
// back to the pool and come again at its right end. Virtual clock.
#include <benchmark/benchmark.h>

#include "bench/support/AppStart.h"
#include "core/game/GameManager.h"
#include "engine/core/Engine.h"
#include "minigames/challenge/press/HydralicManager.h"
#include "minigames/challenge/press/ItemBroken.h"

namespace {

using benchsupport::kFrame;
using benchsupport::StartApp;
using Challenge::Hydra::HydralicManager;

HydralicManager* Open(engine::Engine& e) {
    auto* gm = Pelican::GameManager::Instance();
    if (!gm) return nullptr;
    int entry = -1;
    for (size_t i = 0; i < gm->listUnnamed.size(); ++i)
        if (gm->listUnnamed[i] == "hydra") entry = kLevelNameCount + static_cast<int>(i);
    if (entry < 0) return nullptr;
    gm->typeLevelPlay = TypeLevelPlay::NORMAL;
    gm->LoadAddressbleLevel(entry);
    for (int i = 0; i < 240 && !HydralicManager::Running(); ++i) e.Frame(kFrame);
    e.RunFrames(10, kFrame);
    return HydralicManager::Running();
}

void BM_HydraBoostedFrame(benchmark::State& state) {
    auto e = StartApp();
    HydralicManager* m = Open(*e);
    if (!m) {
        state.SkipWithError("the press scene did not open");
        return;
    }
    m->data.TimeBonus = 1e9f;  // both boosters stay on for the whole run
    m->SetTransferX4();
    m->SetHydraX4();
    const Challenge::Hydra::ItemBroken* first = nullptr;
    int64_t recycled = 0;
    for (auto _ : state) {
        first = m->listItemBreaks.front().get();
        e->Frame(kFrame);
        if (m->listItemBreaks.front().get() != first) ++recycled;
    }
    state.counters["objects"] = static_cast<double>(m->listItemBreaks.size());
    state.counters["recycled_per_frame"] =
        benchmark::Counter(static_cast<double>(recycled), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HydraBoostedFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
