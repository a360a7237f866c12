#pragma once

#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace FlappyDunk::SamoLD {

// The fire around the ball at a high combo, with its burst and loop sounds.
class ParticalBall : public engine::Component {
public:
    static constexpr float kLoopDelay = 2.0f;

    std::vector<engine::Ref<engine::ParticleSystem>> myParticles;
    float particalStartLifeTime = 0.0f;
    engine::Ref<engine::AudioSource> fireSound;
    engine::RoutineHandle fireSoundCoroutine;
    bool isSoundOn = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void SetLifeTime(float seconds);

private:
    engine::Routine FireSound();
};

}  // namespace FlappyDunk::SamoLD
