#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Slider;
}

// A health slider that eases toward the health it is given, reduceSpeed health units a second.
class HealthBar : public engine::Component {
public:
    engine::Ref<engine::Slider> slider;
    float reduceSpeed = 2.0f;

    void SetMaxHealth(float maxHealth);
    // One step toward target, landing on it when it is that close.
    void UpdateHealth(float target);
};
