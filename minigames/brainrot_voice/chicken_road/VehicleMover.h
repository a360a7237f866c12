#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace TobiRK::Minigame::ChickenRoad {

// A vehicle driving straight on; it removes itself once it is farther than `destroyDistance` from where
// it was created.
class VehicleMover : public engine::Component {
public:
    float speed = 10.0f;
    float destroyDistance = 50.0f;
    engine::Vector3 moveDirection{0, 0, -1};
    engine::Vector3 spawnPosition;

    void Awake() override;
    void Initialize(engine::Vector3 direction, float moveSpeed, float distance);
    void Update() override;
};

}  // namespace TobiRK::Minigame::ChickenRoad
