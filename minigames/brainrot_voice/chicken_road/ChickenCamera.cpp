/*
 * Eases a camera after its target and turns it towards a point near that target, both by a share
 * of the remaining gap.
 */
#include "minigames/brainrot_voice/chicken_road/ChickenCamera.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace TobiRK::Minigame::ChickenRoad {

void CameraFollow::FixedUpdate() {
    if (!target) return;
    float dt = engine().time().deltaTime;
    engine::Vector3 goal = target->transform()->position() + offset;
    engine::Vector3 p = transform()->position();
    // At followSpeed 5 and a step of 0.02 s the camera covers a tenth of the gap; the clamp stops
    // a long step from overshooting.
    engine::Vector3 moved = p + (goal - p) * std::clamp(followSpeed * dt, 0.0f, 1.0f);
    transform()->setPosition(moved);
    engine::Vector3 look = target->transform()->position() + lookOffset - moved;
    // A direction of almost no length gives no usable rotation.
    if (look.magnitude() < 1e-5f) return;
    engine::Quaternion want = engine::Quaternion::LookRotation(look, {0, 1, 0});
    transform()->setRotation(
        engine::Quaternion::Slerp(transform()->rotation(), want, std::clamp(rotationSpeed * dt, 0.0f, 1.0f)));
}

}  // namespace TobiRK::Minigame::ChickenRoad
