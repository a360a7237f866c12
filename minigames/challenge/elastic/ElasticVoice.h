#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class MicrophoneInput;

namespace Challenge::Elastic {

class ChangeCar;

// The elastic vehicle's holder: the smoothed loudness picks its shape each frame. Silence keeps the
// normal shape, a quiet voice flattens it, a louder one stretches it tall and a shout lifts it.
class ElasticVoice : public engine::Component {
public:
    static constexpr float kMaxVolume = 6.0f;
    static constexpr float kFlyAbove = 4.0f;
    static constexpr float kDilateAbove = 1.5f;
    static constexpr double kNormalAtMost = 0.1;
    static constexpr float kSmoothTime = 0.25f;

    float volume = 0.0f;
    float targetSoundValue = 0.0f;
    float smoothSoundVelocity = 0.0f;
    bool isAnimal = false;
    engine::Ref<MicrophoneInput> microphoneInput;
    engine::Ref<ChangeCar> changeCar;  // the vehicle shown now (the animal's fly state)

    // The mapped loudness of a microphone reading, within 0..6.
    static float MapLoudness(float micVolume);
    enum class Shape { Fly, Dilate, Normal, Shrank };
    static Shape ShapeFor(float volume);

    void UpdateInGame();
    void DoneGame();

    void CarFly();
    void AnimalFly();
    void CarDilate();
    void AnimalDilate();
    void CarShrank();
    void AnimalShrank();
    void AllNormal();
    void CarDown();
    void AnimalDown();

private:
    void MovePosition(engine::Vector3 target);
    void MoveScale(engine::Vector3 target);
    void Turn(engine::Quaternion target, float factor);
    bool AtPosition(engine::Vector3 target) const;
};

}  // namespace Challenge::Elastic
