#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

namespace TobiRK::Minigame::ChickenRoad {

class VehicleMover;

// One lane's source of vehicles: while active it sends a random vehicle every `minSpawnDelay` to
// `maxSpawnDelay` seconds (after a first wait of up to a second).
class VehicleSpawner : public engine::Component {
public:
    // Vehicle templates; an empty entry spawns nothing.
    std::vector<std::function<VehicleMover*(engine::Transform* parent)>> vehiclePrefabs;
    float minSpawnDelay = 1.0f;
    float maxSpawnDelay = 3.0f;
    float vehicleSpeed = 10.0f;
    engine::Vector3 moveDirection{0, 0, -1};
    float destroyDistance = 50.0f;
    bool isActive = false;

    void SetActive(bool active);
    void StartSpawning();
    void SpawnVehicle();
    bool IsSpawning() const { return spawning_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine SpawnRoutine();
    void StopSpawning();
    engine::RoutineHandle spawnRoutine_;
    bool spawning_ = false;
};

}  // namespace TobiRK::Minigame::ChickenRoad
