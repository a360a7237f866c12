#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class AudioSource;
}

namespace FlappyDunk::SamoLD {

// A spinning saw: one full turn every rotateSpeed seconds while it is in the course, with its loop sound.
class RotateObj : public engine::Component {
public:
    bool rotateClockwise = true;
    float rotateSpeed = 1.0f;
    engine::Ref<engine::AudioSource> sawSound;
    engine::TweenHandle rotationTween;
    bool isSoundOn = false;

    void OnEnable() override;
    void OnDisable() override;
    void StartRotation();
    void StopRotation();
};

}  // namespace FlappyDunk::SamoLD
