#pragma once

#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

namespace Quillo::Minigame::ToiletPicking {

// A one-shot particle burst taken from the shared pool: Play starts it where it was spawned, and it goes
// back to its pool by itself once its last particle has died.
class PooledBurst : public engine::Component {
public:
    void Play();
    bool IsPlaying() const { return playing_; }
    void Update() override;

private:
    engine::ParticleSystem* System();
    engine::Ref<engine::ParticleSystem> system_;
    bool playing_ = false;
};

}  // namespace Quillo::Minigame::ToiletPicking
