/*
 * Plays one wave: it waits for the lead-in delay, then spawns its hazards with a pause between
 * them and registers each with the level.
 */
#include "minigames/pets_music/save_cat/PhaseController.h"

#include "minigames/pets_music/save_cat/GameManagerSaveCat.h"
#include "minigames/pets_music/save_cat/HazardObject.h"
#include "minigames/pets_music/save_cat/LevelController.h"

namespace Minigame::SaveTheCat {

engine::Routine PhaseController::WaitTime(float time) const {
    return LevelController::WaitTime(time);
}

engine::Routine PhaseController::ExecutePhase(float defaultMoveSpeed) {
    co_await WaitTime(delayFromPreviousPhase);
    for (int i = 0; i < spawnCount; ++i) {
        SpawnHazard(defaultMoveSpeed);
        // Skipped after the last spawn, so three hazards have two pauses and the next phase's
        // delay starts at once.
        if (i < spawnCount - 1) co_await WaitTime(delayBetweenSpawns);
    }
}

void PhaseController::SpawnHazard(float speed) {
    GameManagerSaveCat* game = GameManagerSaveCat::Instance;
    if (!game || hazardPrefab < 0 || !spawnPoint || !targetPoint) return;
    HazardObject* hazard = game->CreateHazard(hazardPrefab, *spawnPoint, 0.0f);
    if (!hazard) return;
    hazard->Initialize(*targetPoint, speed, isSpinning);
    // Registered after creation succeeded, so failed spawns do not hold up the win.
    if (level) level->RegisterHazard();
}

}  // namespace Minigame::SaveTheCat
