// The drop-and-merge board full to the danger line with type One pieces: one frame of it, and its snapshot
// written and rebuilt. The pieces stand a hair apart without gravity, so that none merges and the board
// stays full through the timing.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/AppStart.h"
#include "core/SharedEnums.h"
#include "core/game/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "minigames/brainrot_voice/merge/FruitCircle.h"
#include "minigames/brainrot_voice/merge/FruitsManager.h"
#include "minigames/brainrot_voice/merge/MergeSceneBuilder.h"
#include "scenes/LoadingStartManager.h"
#include "scenes/SceneTable.h"

namespace {

namespace mb = Minigame::MergeBrainrot;
using B = mb::MergeSceneBuilder;
using benchsupport::kFrame;

using benchsupport::StartApp;

// The fruit game in normal play, its board filled row by row from the floor to the danger line.
mb::FruitsManager* OpenFull(engine::Engine& e) {
    auto* gm = Pelican::GameManager::Instance();
    if (!gm) return nullptr;
    gm->typeLevelPlay = TypeLevelPlay::NORMAL;
    gm->CurrentMinigamePlaying = LEVEL_NAME::LVL_MERGE_ANIMAL;
    gm->LoadAddressbleLevel(static_cast<int>(LEVEL_NAME::LVL_MERGE_ANIMAL));
    for (int i = 0; i < 240 && !mb::FruitsManager::Ins; ++i) e.Frame(kFrame);
    e.RunFrames(30, kFrame);
    mb::FruitsManager* game = mb::FruitsManager::Ins.get();
    if (!game || game->theme.row.empty()) return nullptr;
    float r = game->theme.row[0].radius;
    float step = 2.0f * r + 0.02f;
    int row = 0;
    for (float y = B::kFloorY + r + 0.01f; y + r < B::kDangerY; y += step * 0.87f, ++row) {
        float x0 = -B::kBoxHalfWidth + r + 0.01f + (row % 2 == 1 ? step * 0.5f : 0.0f);
        for (float x = x0; x + r < B::kBoxHalfWidth; x += step) {
            mb::FruitCircle* piece = game->Spawn(1, {x, y, 0}, engine::Quaternion::identity());
            if (!piece) return nullptr;
            piece->fruitState = mb::FruitState::Collision;
            piece->SetSolid(true);
            if (piece->rgBody) piece->rgBody->setGravityScale(0.0f);
            game->listFruits.emplace_back(piece);
            ++game->numFruits;
        }
    }
    e.RunFrames(2, kFrame);
    return game;
}

void BM_MergeFullBoardFrame(benchmark::State& state) {
    auto e = StartApp();
    mb::FruitsManager* game = OpenFull(*e);
    if (!game) {
        state.SkipWithError("the merge scene did not open");
        return;
    }
    for (auto _ : state) e->Frame(kFrame);
    state.counters["pieces"] = static_cast<double>(game->numFruits);
}
BENCHMARK(BM_MergeFullBoardFrame)->Unit(benchmark::kMicrosecond);

// The board as a long play brings it back: pieces of the three smallest kinds dropped under gravity up to
// the danger line, merged where two alike met, and left ten seconds to come to rest. One steady frame of
// that pile, and how many of its pieces are still awake.
void BM_MergeRestingPileFrame(benchmark::State& state) {
    auto e = StartApp();
    auto* gm = Pelican::GameManager::Instance();
    if (!gm) {
        state.SkipWithError("no game manager");
        return;
    }
    gm->typeLevelPlay = TypeLevelPlay::NORMAL;
    gm->CurrentMinigamePlaying = LEVEL_NAME::LVL_MERGE_ANIMAL;
    gm->LoadAddressbleLevel(static_cast<int>(LEVEL_NAME::LVL_MERGE_ANIMAL));
    for (int i = 0; i < 240 && !mb::FruitsManager::Ins; ++i) e->Frame(kFrame);
    e->RunFrames(30, kFrame);
    mb::FruitsManager* game = mb::FruitsManager::Ins.get();
    if (!game || game->theme.row.size() < 3) {
        state.SkipWithError("the merge scene did not open");
        return;
    }
    const float r = game->theme.row[2].radius;
    const float step = 2.0f * r + 0.05f;
    int n = 0;
    for (float y = B::kFloorY + r + 0.05f; y + r < B::kDangerY - 0.5f; y += step) {
        for (float x = -B::kBoxHalfWidth + r + 0.05f; x + r < B::kBoxHalfWidth; x += step, ++n) {
            mb::FruitCircle* piece = game->Spawn(1 + n % 3, {x + 0.01f * static_cast<float>(n % 5), y, 0},
                                                 engine::Quaternion::identity());
            if (!piece) continue;
            piece->fruitState = mb::FruitState::Collision;
            piece->SetSolid(true);
            if (piece->rgBody) piece->rgBody->setGravityScale(game->gravityScale);
            game->listFruits.emplace_back(piece);
            ++game->numFruits;
        }
    }
    e->RunFrames(600, kFrame);
    for (auto _ : state) e->Frame(kFrame);
    int awake = 0;
    for (const auto& piece : game->listFruits)
        if (piece && piece->rgBody && piece->rgBody->IsAwake()) ++awake;
    state.counters["pieces"] = static_cast<double>(game->numFruits);
    state.counters["awake"] = static_cast<double>(awake);
}
BENCHMARK(BM_MergeRestingPileFrame)->Unit(benchmark::kMicrosecond);

void BM_MergeSnapshotSave(benchmark::State& state) {
    auto e = StartApp();
    mb::FruitsManager* game = OpenFull(*e);
    if (!game) {
        state.SkipWithError("the merge scene did not open");
        return;
    }
    for (auto _ : state) game->SavePostion();
    state.counters["pieces"] = static_cast<double>(game->numFruits);
}
BENCHMARK(BM_MergeSnapshotSave)->Unit(benchmark::kMicrosecond);

void BM_MergeSnapshotRebuild(benchmark::State& state) {
    auto e = StartApp();
    mb::FruitsManager* game = OpenFull(*e);
    if (!game) {
        state.SkipWithError("the merge scene did not open");
        return;
    }
    game->SavePostion();
    int pieces = game->numFruits;
    for (auto _ : state) {
        state.PauseTiming();
        game->DestroyAll();
        e->Frame(kFrame);
        state.ResumeTiming();
        game->SetNewLevel();
    }
    state.counters["pieces"] = static_cast<double>(pieces);
}
BENCHMARK(BM_MergeSnapshotRebuild)->Unit(benchmark::kMicrosecond);

}  // namespace
