// Save the doge while it is defended: a full 30-unit line (about 150 box colliders) fallen onto the floor
// and 40 bees steering around it. One frame of 0.02 s runs exactly one physics step with the bees' steering.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/support/AppStart.h"
#include "core/SharedEnums.h"
#include "core/game/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/brainrot_voice/save_doge/ActorSave.h"
#include "minigames/brainrot_voice/save_doge/BeeMove.h"
#include "minigames/brainrot_voice/save_doge/DrawLine.h"
#include "minigames/brainrot_voice/save_doge/MapSaveDoge.h"
#include "minigames/brainrot_voice/save_doge/NestManager.h"
#include "minigames/brainrot_voice/save_doge/SaveDogeManager.h"

namespace {

namespace sd = TobiRK::SaveDoge;
using benchsupport::kFrame;

void BM_SaveDogeDefenceStep(benchmark::State& state) {
    auto e = benchsupport::StartApp();
    auto* gm = Pelican::GameManager::Instance();
    if (!gm) {
        state.SkipWithError("no game manager");
        return;
    }
    gm->typeLevelPlay = TypeLevelPlay::NORMAL;
    gm->CurrentMinigamePlaying = LEVEL_NAME::LVL_SAVE_DOGE;
    gm->LoadAddressbleLevel(static_cast<int>(LEVEL_NAME::LVL_SAVE_DOGE));
    for (int i = 0; i < 240 && !sd::SaveDogeManager::Ins; ++i) e->Frame(kFrame);
    e->RunFrames(30, kFrame);
    sd::SaveDogeManager* m = sd::SaveDogeManager::Ins;
    sd::DrawLine* line = sd::DrawLine::Ins;
    if (!m || !line || !m->mapSaveDogeNow || m->mapSaveDogeNow->nestManagers.empty()) {
        state.SkipWithError("the save-the-doge scene did not open");
        return;
    }
    // A zigzag above the dog, 0.21 apart, until the line is full.
    line->isDrawing = true;
    for (int i = 0; line->lengthLineRenderer < line->limitLength && i < 1000; ++i) {
        int row = i / 40, col = i % 40;
        float x = -4.1f + 0.21f * static_cast<float>(row % 2 ? 39 - col : col);
        line->DrawStep({x, 4.0f - 0.6f * static_cast<float>(row)});
    }
    line->FinishStroke();
    // The dogs are left out of the bees' reach for the timing: a touch would end the level.
    for (auto& dog : m->mapSaveDogeNow->Doge) dog->gameObject()->setTag("Untagged");
    m->timeLimit = 1e9f;
    sd::NestManager* nest = m->mapSaveDogeNow->nestManagers[0].get();
    nest->numBee = 0;
    for (int i = 0; i < 40; ++i) {
        sd::BeeMove* bee = nest->createBee(nest->gameObject());
        bee->transform()->setPosition(
            {-4.0f + 0.2f * static_cast<float>(i), 5.5f + 0.3f * static_cast<float>(i % 3), 0});
        bee->isStartFollow = true;
        m->listBeeMove.emplace_back(bee);
    }
    e->time().fixedDeltaTime = 0.02f;
    e->RunFrames(60, 0.02);
    int colliders =
        static_cast<int>(line->currentLine->GetComponentsInChildren<engine::BoxCollider2D>().size());
    for (auto _ : state) e->Frame(0.02);
    state.counters["bees"] = static_cast<double>(e->FindObjectsOfType<sd::BeeMove>().size());
    state.counters["line_colliders"] = static_cast<double>(colliders);
}
BENCHMARK(BM_SaveDogeDefenceStep)->Unit(benchmark::kMicrosecond);

}  // namespace
