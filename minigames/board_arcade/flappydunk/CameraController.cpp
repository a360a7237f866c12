/*
 * Moves the camera after the frame's updates, taking only x from the target; the followers get the
 * same x and keep their own height and depth.
 */
#include "minigames/board_arcade/flappydunk/CameraController.h"

#include "engine/scene/SceneObject.h"

namespace FlappyDunk::SamoLD {

void CameraController::LateUpdate() {
    if (!target) return;
    engine::Vector3 p = transform()->position();
    float x = target->transform()->position().x + kAhead;
    transform()->setPosition({x, fixedY, p.z});
    for (auto& follower : followers) {
        if (!follower) continue;
        engine::Vector3 f = follower->transform()->position();
        follower->transform()->setPosition({x, f.y, f.z});
    }
}

}  // namespace FlappyDunk::SamoLD
