/*
 * Jolts its transform around a resting position when OnShakeCamera is raised. StartShaking
 * launches a coroutine that picks a new offset per frame, and rest_ and shaking_ tell a second
 * shake or OnDisable which position to go back to.
 */
#include "minigames/board_arcade/knifehit/ScreenShake.h"

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "minigames/board_arcade/knifehit/ObserverManager.h"

namespace KnifeHit::SamoLD {

void ScreenShake::OnEnable() {
    engine::Ref<ScreenShake> self(this);
    subscription_ = ObserverManager::OnShakeCamera.Subscribe([self] {
        if (ScreenShake* s = self.get()) s->StartShaking();
    });
}

void ScreenShake::OnDisable() {
    ObserverManager::OnShakeCamera.Unsubscribe(subscription_);
    // Disabling in the middle of a shake would otherwise leave the transform displaced.
    if (shaking_) transform()->setPosition(rest_);
    shaking_ = false;
}

void ScreenShake::StartShaking() {
    if (!isActiveAndEnabled()) return;
    StartCoroutine(Shaking());
}

engine::Routine ScreenShake::Shaking() {
    // A shake that starts during another keeps the first one's resting place.
    if (!shaking_) rest_ = transform()->position();
    shaking_ = true;
    engine::Vector3 rest = rest_;
    float elapsed = 0.0f;
    engine::Random& random = engine().random();
    // A duration of 0 skips the loop, so the division below is not reached.
    while (elapsed < duration) {
        elapsed += engine().time().deltaTime;
        // The last frame can overshoot, hence the cap at 1. With the defaults and 1/60 s frames,
        // the first strength is about 0.09 and the second is 0.
        float strength = curve ? curve(std::min(elapsed / duration, 1.0f)) : 0.0f;
        // A point inside the unit sphere.
        engine::Vector3 offset;
        // Draws from a cube and rejects points outside the sphere, which keeps the directions
        // even.
        do {
            offset = {random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        } while (offset.sqrMagnitude() > 1.0f);
        transform()->setPosition(rest + offset * strength);
        co_await engine::NextFrame();
    }
    transform()->setPosition(rest);
    shaking_ = false;
}

}  // namespace KnifeHit::SamoLD
