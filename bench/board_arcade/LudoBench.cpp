// The ludo computer player: a seeded game of four computer seats from the menu's start to the ranking.
// Reports the whole game's processor time, the mean frame and the busiest frame (a computer's turn: its
// roll, its choice of piece and the move).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

#include "bench/support/AppStart.h"
#include "core/LevelName.h"
#include "core/game/GameManager.h"
#include "core/ui/UIGameWin.h"
#include "engine/core/Engine.h"
#include "engine/ui/UiDriver.h"
#include "minigames/board_arcade/ludo/GameManager.h"
#include "minigames/board_arcade/ludo/UIManager.h"

namespace {

namespace ld = Ludo::SamoLD;

double ThreadMicros() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e6 + static_cast<double>(ts.tv_nsec) / 1e3;
}

void BM_LudoFourComputersGame(benchmark::State& state) {
    double busiest = 0.0, total = 0.0;
    long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto e = benchsupport::StartApp();
        Pelican::GameManager::Instance()->LoadAddressbleLevel(static_cast<int>(LEVEL_NAME::LVL_LUDO));
        e->RunSeconds(2.0, benchsupport::kFrame);
        e->random().Seed(2024);
        engine::UiDriver driver(*e);
        driver.Click("LudoCanvas/MenuPanel/Panel/SeatGreen");  // the person's seat becomes a computer's
        e->RunFrames(1, benchsupport::kFrame);
        driver.Click("LudoCanvas/MenuPanel/Panel/BtnStart");
        ld::GameManager* gm = ld::GameManager::instance.get();
        state.ResumeTiming();
        for (int i = 0; i < 60 * 6000 && gm && !(gm->winUI && gm->winUI->IsShow()); ++i) {
            double t0 = ThreadMicros();
            e->Frame(benchsupport::kFrame);
            double dt = ThreadMicros() - t0;
            busiest = std::max(busiest, dt);
            total += dt;
            ++frames;
        }
        state.PauseTiming();
        e.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["mean_frame_us"] = frames ? total / static_cast<double>(frames) : 0.0;
    state.counters["busiest_frame_us"] = busiest;
}
BENCHMARK(BM_LudoFourComputersGame)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
