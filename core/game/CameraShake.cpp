/*
 * Start saves the resting position; Shake runs a routine that sets a new random position each
 * frame until shakeDuration has passed, then restores the saved one.
 */
#include "core/game/CameraShake.h"

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"

void CameraShake::Start() {
    originalPos_ = transform()->localPosition();
}

void CameraShake::Shake() {
    StartCoroutine(ShakeRoutine());
}

engine::Routine CameraShake::ShakeRoutine() {
    float elapsed = 0.0f;
    auto& rng = engine().random();
    while (elapsed < shakeDuration) {
        float x = rng.Range(-1.0f, 1.0f) * shakeMagnitude;
        float y = rng.Range(-1.0f, 1.0f) * shakeMagnitude;
        // With magnitude 0.1, x and y stay within -0.1 to 0.1.
        transform()->setLocalPosition({x, y, originalPos_.z});
        elapsed += engine().time().deltaTime;
        co_await engine::NextFrame();
    }
    transform()->setLocalPosition(originalPos_);
}
