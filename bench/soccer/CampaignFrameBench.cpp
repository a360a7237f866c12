// A frame of the busiest campaign level: the barrel level with three balls in flight (thrown again from
// the kick point once a second) and its barrel row blown as a chain twice a second. The level's result is
// held off so the scene stays up. Virtual clock.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/support/AppStart.h"
#include "core/game/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "minigames/soccer/campaign/LevelKit.h"
#include "minigames/soccer/campaign/Player.h"
#include "minigames/soccer/campaign/Projectile.h"
#include "minigames/soccer/campaign/SingleLobbyManager.h"
#include "minigames/soccer/campaign/objects/ExplosionBarrelController.h"
#include "minigames/soccer/hub/SimpleLevelMenuManager.h"
#include "scenes/LoadingStartManager.h"
#include "scenes/SceneTable.h"

namespace {

using benchsupport::kFrame;
// The level is chosen by zero-based index, so 5 opens the sixth one.
constexpr int kBarrelLevel = 5;  // 0-based: the sixth level

using benchsupport::StartApp;

// Goes through the hub as a player would: the soccer scene first, then the campaign level from its
// menu. Needs a started app. Answers null when the game manager, the hub menu or the level's
// manager is missing, and the benchmark then skips.
SingleLobbyManager* OpenLevel(engine::Engine& e) {
    auto* gm = Pelican::GameManager::Instance();
    if (!gm) return nullptr;
    // LoadCampaignLevel takes no argument, so the level index is handed over in this preference,
    // which has to be set before that call.
    e.prefs().SetInt("Soccer_CampaignLevel", kBarrelLevel);
    gm->LoadAddressbleLevel(static_cast<int>(LEVEL_NAME::LVL_SOCCER_WC));
    // Loading moves on with the frames, so a second and a half of virtual time passes before the
    // hub's instance is asked for.
    e.RunFrames(90, kFrame);
    SimpleLevelMenuManager* hub = SimpleLevelMenuManager::Instance();
    if (!hub) return nullptr;
    hub->LoadCampaignLevel();
    e.RunFrames(30, kFrame);
    SingleLobbyManager* level = SingleLobbyManager::Instance();
    if (level) level->IsEndgaming = true;  // no result, no end screen
    return level;
}

void BM_SoccerCampaignFrame(benchmark::State& state) {
    auto e = StartApp();
    SingleLobbyManager* level = OpenLevel(*e);
    if (!level) {
        state.SkipWithError("the campaign level did not open");
        return;
    }
    std::vector<engine::Ref<Projectile>> balls;
    engine::Vector3 from = level->player->shootPoint()->position();
    // The balls start half a unit apart in height, at 0, 0.5 and 1.0 above the kick point.
    for (int i = 0; i < 3; ++i)
        balls.emplace_back(SoccerLevelKit::MakeBall(*e, from + engine::Vector3{0, 0.5f * i, 0}));
    std::vector<engine::Ref<ExplosionBarrelController>> barrels;
    for (auto* b : e->FindObjectsOfType<ExplosionBarrelController>()) barrels.emplace_back(b);
    int frame = 0;
    for (auto _ : state) {
        // Frame 0 passes this test too, so the first measured frame already has a throw. At 60
        // frames a second it comes round once per virtual second.
        if (frame % 60 == 0)
            for (int i = 0; i < 3; ++i)
                if (Projectile* ball = balls[static_cast<size_t>(i)].get()) {
                    ball->Rb()->setPosition({from.x, from.y + 0.5f * static_cast<float>(i)});
                    // Setting position and velocity reuses the same three balls instead of making
                    // new ones. Their speeds are (6, 4), (7, 5) and (8, 6), so their paths spread
                    // out.
                    ball->Rb()->setVelocity({6.0f + static_cast<float>(i), 4.0f + static_cast<float>(i)});
                }
        // On multiples of 60 the throw and the explosion share a frame, which makes that frame the
        // heaviest.
        if (frame % 30 == 0 && !barrels.empty()) {
            for (auto& b : barrels)
                if (b) {
                    // Each barrel is switched on again and its exploded mark cleared before the
                    // next blast; otherwise later rounds would start from a row already blown.
                    b->gameObject()->SetActive(true);
                    b->isExploded = false;
                }
            if (barrels.front()) barrels.front()->Explode();
        }
        e->Frame(kFrame);
        ++frame;
    }
    state.counters["balls"] = static_cast<double>(balls.size());
    // A count of zero here means the frames were measured without explosions.
    state.counters["barrels"] = static_cast<double>(barrels.size());
}
BENCHMARK(BM_SoccerCampaignFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
