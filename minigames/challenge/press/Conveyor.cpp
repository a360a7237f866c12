/*
 * Drives a scrolling belt material and keeps the stripes above it in step: SetSpeed and Stop write
 * the material parameter, and Update reads it back through Speed to move the stripes.
 */
#include "minigames/challenge/press/Conveyor.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "minigames/challenge/press/HydraData.h"

namespace Challenge::Hydra {

void Conveyor::SetSpeed(bool isBonus) {
    if (!spriteRenderer || !data || ratio == 0.0f) return;
    spriteRenderer->material()->SetFloat(kSpeedParam, (isBonus ? data->SpeedX4 : data->SpeedNormal) / ratio);
}

void Conveyor::Stop() {
    if (spriteRenderer) spriteRenderer->material()->SetFloat(kSpeedParam, 0.0f);
}

float Conveyor::Speed() const {
    return spriteRenderer ? spriteRenderer->EffectiveMaterial().GetFloat(kSpeedParam) : 0.0f;
}

void Conveyor::Update() {
    if (!stripes || stripeStep <= 0.0f) return;
    engine::Vector3 p = stripes->transform()->localPosition();
    p.x -= Speed() * ratio * engine().time().deltaTime;
    // fmod keeps the sign, so with the default step of 1 a leftward offset wraps back towards
    // zero: -1.02 becomes -0.02.
    p.x = std::fmod(p.x, stripeStep);
    stripes->transform()->setLocalPosition(p);
}

}  // namespace Challenge::Hydra
