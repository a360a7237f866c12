/*
 * Moves an object along x towards its target, leaving y and z alone; it runs only when its caller
 * invokes UpdateInGame.
 */
#include "core/kits/CameraFollow.h"

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"

void CameraFollow::UpdateInGame() {
    if (!isFollow || !target) return;
    // At 1/60 s a step covers 5% of the gap; from 1/3 s upwards the clamp lands exactly on the
    // goal instead of overshooting.
    float t = engine::Mathf::Clamp01(engine().time().deltaTime * 3.0f);
    engine::Vector3 p = transform()->position();
    float goal = target->transform()->position().x - distance;
    transform()->setPosition({p.x + (goal - p.x) * t, p.y, p.z});
}
