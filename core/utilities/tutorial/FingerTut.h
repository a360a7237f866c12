#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class ParticleSystem;
}

// A tutorial finger's tap effect.
class FingerTut : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> fx;

    void PlayFx();
};
