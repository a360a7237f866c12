#pragma once

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

// Shakes its object around its local origin for a moment (the camera shake held by the game manager).
class CameraShake : public engine::Component {
public:
    float shakeDuration = 0.2f;
    float shakeMagnitude = 0.1f;

    void Start() override;
    void Shake();
    engine::Routine ShakeRoutine();

private:
    engine::Vector3 originalPos_;
};
