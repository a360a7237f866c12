/*
 * Spawns the hazards of one level and decides when it is won. StartGame picks one of two
 * coroutines: scripted phases played in turn, or a random number of single spawns with random
 * pauses. Each hazard created raises activeHazards, and UnregisterHazard lowers it. A win needs
 * that count at zero and allPhasesSpawned set, so both the end of spawning and each departure run
 * the same check.
 */
#include "minigames/pets_music/save_cat/LevelController.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "minigames/pets_music/save_cat/GameManagerSaveCat.h"
#include "minigames/pets_music/save_cat/HazardObject.h"
#include "minigames/pets_music/save_cat/PhaseController.h"

namespace Minigame::SaveTheCat {

void LevelController::StartGame() {
    if (started_) return;
    started_ = true;
    if (GameManagerSaveCat* game = GameManagerSaveCat::Instance) game->HideTutorial();
    if (currentMode == LevelMode::Random) {
        totalRandomSpawns =
            engine().random().Range(totalRandomSpawnsRange.min, totalRandomSpawnsRange.max + 1);
        StartCoroutine(PlayRandomRoutine());
        return;
    }
    // A list filled beforehand is kept; otherwise the phases are collected from the child objects.
    if (phaseList.empty())
        for (PhaseController* phase : gameObject()->GetComponentsInChildren<PhaseController>())
            phaseList.push_back(phase);
    StartCoroutine(PlayNormalRoutine());
}

engine::Routine LevelController::PlayNormalRoutine() {
    for (size_t i = 0; i < phaseList.size(); ++i) {
        engine::Ref<PhaseController> phase = phaseList[i];
        if (!phase) continue;
        // Waits until the phase has made its last spawn, not until its hazards are gone, so waves
        // can overlap.
        co_await engine::WaitRoutine(phase->StartCoroutine(phase->ExecutePhase(defaultMoveSpeed)));
    }
    // The flag must be set before the check. The check is needed here too, because the last hazard
    // may have left while the flag was still false.
    allPhasesSpawned = true;
    CheckWinCondition();
}

engine::Routine LevelController::PlayRandomRoutine() {
    co_await WaitTime(1.0f);
    for (int i = 0; i < totalRandomSpawns; ++i) {
        GameManagerSaveCat* game = GameManagerSaveCat::Instance;
        // Leaves without setting the flag, as the level already has its result.
        if (game && game->IsGameOver()) co_return;
        SpawnRandomHazard();
        // No pause follows the last spawn: 15 spawns have 14 pauses. A turn that creates nothing
        // still counts as one of them.
        if (i < totalRandomSpawns - 1)
            co_await WaitTime(engine().random().Range(spawnDelayRange.min, spawnDelayRange.max));
    }
    allPhasesSpawned = true;
    CheckWinCondition();
}

void LevelController::SpawnRandomHazard() {
    GameManagerSaveCat* game = GameManagerSaveCat::Instance;
    if (!game || randomHazards.empty() || !singleTargetPoint) return;
    bool slow;
    // With both lists filled, each spawn picks one with about even odds; with one filled, that one
    // is used. The choice also sets the speed range below.
    if (!spawnPointsNormal.empty() && !spawnPointsSlow.empty())
        slow = engine().random().Value() > 0.5f;
    else if (!spawnPointsNormal.empty())
        slow = false;
    else if (!spawnPointsSlow.empty())
        slow = true;
    else {
        engine::Log::Warning("[LevelController] Danh sách điểm Spawn đang trống!");
        return;
    }
    const std::vector<engine::Vector2>& lane = slow ? spawnPointsSlow : spawnPointsNormal;
    FloatRange speeds = slow ? slowSpeedRange : speedRange;
    engine::Random& random = engine().random();
    int kind = randomHazards[static_cast<size_t>(random.Range(0, static_cast<int>(randomHazards.size())))];
    engine::Vector2 at = lane[static_cast<size_t>(random.Range(0, static_cast<int>(lane.size())))];
    float speed = random.Range(speeds.min, speeds.max);
    bool spinning = random.Value() <= spinProbability;
    HazardObject* hazard = game->CreateHazard(kind, at, 0.0f);
    if (!hazard) return;
    hazard->Initialize(*singleTargetPoint, speed, spinning);
    // Counted only once the hazard exists, since a count without a hazard would block the win.
    activeHazards += 1;
}

engine::Routine LevelController::WaitTime(float time) {
    engine::Engine* e = engine::Engine::Current();
    float waited = 0.0f;
    // Time is added after each frame, so the wait can overrun by part of a frame. A time of zero
    // or less returns without waiting a frame.
    while (e && waited < time) {
        co_await engine::NextFrame{};
        waited += e->time().deltaTime;
    }
}

void LevelController::UnregisterHazard() {
    activeHazards -= 1;
    CheckWinCondition();
}

void LevelController::CheckWinCondition() {
    GameManagerSaveCat* game = GameManagerSaveCat::Instance;
    if (allPhasesSpawned && activeHazards <= 0 && game && !game->IsGameOver()) game->TriggerGameWin();
}

}  // namespace Minigame::SaveTheCat
