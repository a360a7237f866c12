/*
 * Animates either kind of vehicle from a few flags: the Play methods set them and Update turns
 * wheels or swings legs accordingly. PlayCheckAnimal serves both kinds, so callers needn't know
 * which one they hold.
 */
#include "minigames/challenge/elastic/ChangeCar.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"

namespace Challenge::Elastic {

void ChangeCar::PlayRorateWheel(bool isPlay) {
    if (!isAnimal) wheelsSpinning = isPlay;
}

void ChangeCar::PlayCheckAnimal(bool isPlay) {
    if (isAnimal)
        isRun = isPlay;
    else
        PlayRorateWheel(isPlay);
}

void ChangeCar::ChangeAnimFly(bool flying) {
    if (!isAnimal) return;
    isFly = flying;
    if (wings) wings->SetActive(flying);
}

void ChangeCar::Update() {
    float dt = engine().time().deltaTime;
    if (!isAnimal) {
        if (!wheelsSpinning) return;
        for (auto& wheel : doRotateWheel) {
            if (!wheel) continue;
            engine::Vector3 e = wheel->transform()->localEulerAngles();
            e.x += kWheelDegreesPerSecond * dt;
            wheel->transform()->setLocalEulerAngles(e);
        }
        return;
    }
    // Flying pauses the legs without clearing isRun, so they swing again on landing.
    if (!isRun || isFly) return;
    phase_ += dt * 10.0f;
    for (size_t i = 0; i < legs.size(); ++i) {
        if (!legs[i]) continue;
        // Odd legs are half a cycle behind even ones: when one is at +30 degrees, its neighbour is
        // at -30.
        float swing = std::sin(phase_ + (i % 2 == 0 ? 0.0f : 3.14159f)) * kStrideDegrees;
        legs[i]->transform()->setLocalEulerAngles({swing, 0, 0});
    }
}

}  // namespace Challenge::Elastic
