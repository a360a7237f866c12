/*
 * Each late update adds the camera's x movement since the last one, times the multiplier, to the
 * layer's x.
 */
#include "hub/ui/kit/effects/Parallaxing.h"

void Parallaxing::Awake() {
    if (engine::SceneObject* c = cam.get()) {
        prevCamPos = c->transform()->position();
        hasPrev_ = true;
    }
}

void Parallaxing::LateUpdate() {
    engine::SceneObject* c = cam.get();
    if (!c) return;
    const engine::Vector3 now = c->transform()->position();
    if (!hasPrev_) {  // a camera given after creation: start from where it is
        prevCamPos = now;
        hasPrev_ = true;
    }
    engine::Vector3 p = transform()->position();
    // A camera step from 10 to 12 with a multiplier of 0.5 moves the layer by 1.
    p.x += (now.x - prevCamPos.x) * parallaxEffectMultiplier;
    transform()->setPosition(p);
    prevCamPos = now;
}
