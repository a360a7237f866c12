/*
 * Moves background scenery in two independent ways. Pvp_FollowCamera shifts its layer by a share
 * of the camera's movement since the last frame, and LoopSkyBackground scrolls by time and wraps
 * at its bounds.
 */
#include "minigames/soccer/pvp/Pvp_FollowCamera.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/soccer/hub/CameraControllerNew.h"
#include "minigames/soccer/hub/SimpleLevelMenuManager.h"

namespace Pelican::VintorSoccer {

void Pvp_FollowCamera::Start() {
    if (!cam)
        if (SimpleLevelMenuManager* hub = SimpleLevelMenuManager::Instance())
            if (CameraControllerNew* rig = hub->MainCamera(); rig && rig->Camera())
                cam = rig->Camera()->gameObject();
    if (engine::SceneObject* c = cam.get()) {
        // The starting position is the baseline for the first movement; without it the layer would
        // jump by a share of the camera's whole position. If no camera is found here, LateUpdate
        // stays idle.
        prevCamPos = c->transform()->position();
        hasCam_ = true;
    }
}

void Pvp_FollowCamera::LateUpdate() {
    engine::SceneObject* c = cam.get();
    if (!c || !hasCam_) return;
    engine::Vector3 now = c->transform()->position();
    engine::Vector3 at = transform()->position();
    // With a multiplier of 0.5, a camera moving from x = 10 to 12 shifts the layer by 1.
    at.x += (now.x - prevCamPos.x) * parallaxEffectMultiplier.x;
    at.y += (now.y - prevCamPos.y) * parallaxEffectMultiplier.y;
    at.z = now.z - zOffset;
    transform()->setPosition(at);
    prevCamPos = now;
}

void LoopSkyBackground::Update() {
    engine::Vector3 p = transform()->localPosition();
    p.x -= scrollSpeed * engine().time().deltaTime;
    if (p.x < -boundX)
        p = {boundX, p.y, 0};
    else if (isForward && p.x > boundX)
        p = {-boundX, p.y, 0};
    transform()->setLocalPosition(p);
}

}  // namespace Pelican::VintorSoccer
