#include <benchmark/benchmark.h>

#include "engine/core/Random.h"
#include "minigames/soccer/pvp/Pvp_EnemyDecision.h"

using namespace Pelican::VintorSoccer;

namespace {

// One decision of the computer footballer's turn: the kick and the booster choice, seeded.
void BM_PvpEnemyDecision(benchmark::State& state) {
    engine::Random random(2024);
    Pvp_EnemyDecision decision;
    decision.numberOfWins = 7;
    for (auto _ : state) {
        decision.CalculateShootInfo({8.0f, -1.0f, 0.0f}, {-9.0f, -1.5f, 0.0f}, 9.81f, random);
        TypePvpEnemyBooster type;
        bool booster = Pvp_EnemyDecision::IsUsingBooster(7, false, random, type);
        benchmark::DoNotOptimize(decision.currentVelocity);
        benchmark::DoNotOptimize(booster);
    }
}
BENCHMARK(BM_PvpEnemyDecision);

}  // namespace
