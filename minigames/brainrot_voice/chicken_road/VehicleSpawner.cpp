/*
 * Sends vehicles down one lane from a coroutine that alternates between spawning and a random
 * wait. isActive records what was asked for and spawning_ whether the loop runs, so a lane that is
 * disabled and enabled again resumes by itself.
 */
#include "minigames/brainrot_voice/chicken_road/VehicleSpawner.h"

#include "core/game/Yielders.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/brainrot_voice/chicken_road/VehicleMover.h"

namespace TobiRK::Minigame::ChickenRoad {

void VehicleSpawner::SetActive(bool active) {
    if (active == isActive) return;
    isActive = active;
    if (!active) {
        StopSpawning();
        return;
    }
    // On an inactive object only the wish is recorded; OnEnable starts the loop later.
    if (gameObject()->activeInHierarchy()) StartSpawning();
}

void VehicleSpawner::StartSpawning() {
    // Ending any earlier loop first keeps two from feeding the same lane.
    StopSpawning();
    spawning_ = true;
    spawnRoutine_ = StartCoroutine(SpawnRoutine());
}

void VehicleSpawner::StopSpawning() {
    if (spawning_) StopCoroutine(spawnRoutine_);
    spawning_ = false;
}

void VehicleSpawner::OnEnable() {
    if (isActive && !spawning_) StartSpawning();
}

void VehicleSpawner::OnDisable() {
    StopSpawning();
}

engine::Routine VehicleSpawner::SpawnRoutine() {
    // The random first wait keeps lanes switched on together from sending in step.
    co_await engine::WaitSeconds(engine().random().Range(0.0f, 1.0f));
    while (true) {
        SpawnVehicle();
        co_await engine::WaitSeconds(engine().random().Range(minSpawnDelay, maxSpawnDelay));
    }
}

void VehicleSpawner::SpawnVehicle() {
    if (vehiclePrefabs.empty()) {
        engine::Log::Warning(gameObject()->name() + ": No vehicle prefabs assigned!");
        return;
    }
    const auto& prefab = vehiclePrefabs[static_cast<size_t>(
        engine().random().Range(0, static_cast<int>(vehiclePrefabs.size())))];
    if (!prefab) return;
    VehicleMover* vehicle = prefab(transform());
    if (!vehicle) return;
    vehicle->transform()->setPosition(transform()->position());
    vehicle->transform()->setRotation(transform()->rotation());
    // Set again because Awake may have recorded the position before the move above, and the travel
    // limit is measured from here.
    vehicle->spawnPosition = transform()->position();
    vehicle->Initialize(moveDirection, vehicleSpeed, destroyDistance);
}

}  // namespace TobiRK::Minigame::ChickenRoad
