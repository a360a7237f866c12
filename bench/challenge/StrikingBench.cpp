// A frame of the striking tiger's free play while the shaft climbs: the character is carried up at the
// camera's climbing pace, so rows leave the bottom of the view and go back to the pool as new ones top the
// shaft; ten rows with their walls, pieces and checkpoints stay in play. Virtual clock.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/AppStart.h"
#include "core/game/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "minigames/challenge/striking/LevelController.h"
#include "minigames/challenge/striking/Obstacle.h"
#include "minigames/challenge/striking/PlayerController.h"
#include "scenes/LoadingStartManager.h"
#include "scenes/SceneTable.h"

namespace {

using benchsupport::kFrame;
using Challenge::StrikingTiger::LevelController;
constexpr float kClimbPerSecond = 4.0f;  // the camera's pace: a 2-unit climb each 0.5 s

using benchsupport::StartApp;

// Free play of the entry, with the character lifted out of the physics so that it never crashes.
bool Open(engine::Engine& e) {
    auto* gm = Pelican::GameManager::Instance();
    if (!gm) return false;
    int entry = -1;
    for (size_t i = 0; i < gm->listUnnamed.size(); ++i)
        if (gm->listUnnamed[i] == "striking") entry = kLevelNameCount + static_cast<int>(i);
    if (entry < 0) return false;
    gm->typeLevelPlay = TypeLevelPlay::NORMAL;
    gm->LoadAddressbleLevel(entry);
    for (int i = 0; i < 240 && !LevelController::Instance; ++i) e.Frame(kFrame);
    e.RunFrames(10, kFrame);
    LevelController* l = LevelController::Instance;
    if (!l || !l->playerController) return false;
    l->playerController->rigiBody->setBodyType(engine::RigidbodyType2D::Kinematic);
    return true;
}

void BM_StrikingFrame(benchmark::State& state) {
    auto e = StartApp();
    if (!Open(*e)) {
        state.SkipWithError("the striking scene did not open");
        return;
    }
    LevelController* l = LevelController::Instance;
    engine::Transform* player = l->playerController->transform();
    int64_t recycled = 0;
    for (auto _ : state) {
        engine::Vector3 p = player->position();
        player->setPosition({0, p.y + kClimbPerSecond * static_cast<float>(kFrame), 0});
        const Challenge::StrikingTiger::Obstacle* lowest = l->listObtacles.front().get();
        e->Frame(kFrame);
        if (l->listObtacles.front().get() != lowest) ++recycled;
    }
    state.counters["rows"] = static_cast<double>(l->listObtacles.size());
    state.counters["recycled_per_frame"] =
        benchmark::Counter(static_cast<double>(recycled), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StrikingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
