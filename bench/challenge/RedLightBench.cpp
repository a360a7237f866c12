// A frame of red light, green light in CHALLENGE play: the player, the four computer runners, the map's
// traps (peels, spike traps, the sliding one, the wall, the teleport pad, the timed bomb) and the light
// cycle, on the virtual clock. A game that ends is replayed outside the timing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "bench/support/AppStart.h"
#include "core/game/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "minigames/challenge/redlight/BotMove.h"
#include "minigames/challenge/redlight/GreenRedLightManager.h"
#include "scenes/LoadingStartManager.h"
#include "scenes/SceneTable.h"

namespace {

using benchsupport::kFrame;
using Challenge::RedLight::GreenRedLightManager;

using benchsupport::StartApp;

// CHALLENGE play of the red-light entry on the given map, run until its scene is up.
bool OpenOnMap(engine::Engine& e, int map) {
    auto* gm = Pelican::GameManager::Instance();
    if (!gm) return false;
    e.prefs().SetInt(GreenRedLightManager::kLevelKey, map);
    int entry = -1;
    for (size_t i = 0; i < gm->listUnnamed.size(); ++i)
        if (gm->listUnnamed[i] == "greenred") entry = kLevelNameCount + static_cast<int>(i);
    auto at = std::find(gm->listChallenge.begin(), gm->listChallenge.end(), entry);
    if (at == gm->listChallenge.end()) return false;
    gm->LevelDisplay = static_cast<int>(at - gm->listChallenge.begin()) + 1;
    gm->StartChallenge();
    for (int i = 0; i < 240 && !GreenRedLightManager::Ins; ++i) e.Frame(kFrame);
    e.RunFrames(30, kFrame);
    return GreenRedLightManager::Ins != nullptr;
}

void BM_RedLightFrame(benchmark::State& state) {
    auto e = StartApp();
    int map = static_cast<int>(state.range(0));
    if (!OpenOnMap(*e, map)) {
        state.SkipWithError("the red-light scene did not open");
        return;
    }
    for (auto _ : state) {
        e->Frame(kFrame);
        GreenRedLightManager* m = GreenRedLightManager::Ins;
        if (!m || m->isDoneGame) {
            state.PauseTiming();
            e->RunFrames(90, kFrame);
            if (!OpenOnMap(*e, map)) {
                state.SkipWithError("the red-light scene did not reopen");
                break;
            }
            state.ResumeTiming();
        }
    }
    state.counters["runners_left"] =
        static_cast<double>(e->FindObjectsOfType<Challenge::RedLight::BotMove>().size() + 1);
}
BENCHMARK(BM_RedLightFrame)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
