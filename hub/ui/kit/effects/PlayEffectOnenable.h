#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class ParticleSystem;
}

// Plays the particle burst of its object each time the object is enabled.
class PlayEffectOnenable : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> _particleSystem;

    void Awake() override;
    void OnEnable() override;
};
