/*
 * Drives a vehicle along a fixed direction each frame until it has gone too far from its start.
 */
#include "minigames/brainrot_voice/chicken_road/VehicleMover.h"

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace TobiRK::Minigame::ChickenRoad {

void VehicleMover::Awake() {
    spawnPosition = transform()->position();
}

void VehicleMover::Initialize(engine::Vector3 direction, float moveSpeed, float distance) {
    float length = direction.magnitude();
    // Unit length makes speed mean units per second: (0, 0, -2) becomes (0, 0, -1). A near-zero
    // direction becomes zero instead of being divided by.
    moveDirection = length < 0.00001f ? engine::Vector3{0, 0, 0} : direction * (1.0f / length);
    speed = moveSpeed;
    destroyDistance = distance;
}

void VehicleMover::Update() {
    transform()->Translate(moveDirection * (speed * engine().time().deltaTime), true);
    if ((transform()->position() - spawnPosition).magnitude() > destroyDistance)
        engine().Destroy(gameObject());
}

}  // namespace TobiRK::Minigame::ChickenRoad
