#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class ParticleSystem;
}

namespace Minigame::KirPA {

// Shows an effect already in progress: each enable simulates it for fastForwardTime, then plays it.
class ParticleSystemFForward : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> target;
    float fastForwardTime = 1.0f;

    void OnEnable() override;
};

}  // namespace Minigame::KirPA
