/*
 * Turns the label by the camera's rotation in LateUpdate, after the frame's Update calls.
 */
#include "minigames/tap_timing/core/CharacterName.h"

#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace MiniGame::HorseRacing {

void CharacterName::LateUpdate() {
    if (!cameraTransform) return;
    const engine::Quaternion view = cameraTransform->transform()->rotation();
    // The camera's own axes are used, not the direction towards it, so labels near the screen's
    // edge are not skewed.
    transform()->setRotation(
        engine::Quaternion::LookRotation(view * engine::Vector3::forward(), view * engine::Vector3::up()));
}

}  // namespace MiniGame::HorseRacing
