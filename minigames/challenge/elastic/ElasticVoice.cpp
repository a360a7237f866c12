/*
 * Turns the microphone reading into the vehicle's pose. UpdateInGame maps the reading to 0..6,
 * smooths it into volume, and ShapeFor picks a shape from that. The shape methods then ease scale,
 * height and tilt a little each frame through MoveScale, MovePosition and Turn, so a new shape
 * blends in from the current pose. Only Fly raises the holder; the other three shapes also run the
 * Down step, which brings it back to y -0.5.
 */
#include "minigames/challenge/elastic/ElasticVoice.h"

#include <algorithm>
#include <cmath>

#include "core/kits/MicrophoneInput.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/challenge/elastic/ChangeCar.h"

namespace Challenge::Elastic {

namespace {
// Not of unit length: Turn normalizes them before use. The tilt is 2 * atan(0.25), about 28
// degrees around x.
const engine::Quaternion kNoseUp{-0.25f, 0, 0, 1};
const engine::Quaternion kNoseDown{0.25f, 0, 0, 1};
constexpr float kStep = 10.0f;  // units a frame's move may cover per second

// A damped spring that keeps its speed in velocity between calls, so the caller must pass the same
// variable each time. The polynomial in exp stands for e^-x and stays stable on long frames.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Passing the target would make the value swing back, so it lands exactly on it and the speed
    // drops to zero.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = dt > 0 ? (output - target) / dt : 0.0f;
    }
    return output;
}
}  // namespace

float ElasticVoice::MapLoudness(float micVolume) {
    // Readings up to 0.012 count as silence and 0.132 or more gives the full 6; 0.05 gives 1.9,
    // which stretches the vehicle.
    return std::clamp(micVolume * 50.0f - 0.6f, 0.0f, kMaxVolume);
}

ElasticVoice::Shape ElasticVoice::ShapeFor(float v) {
    if (v > kFlyAbove) return Shape::Fly;
    if (v > kDilateAbove) return Shape::Dilate;
    // Compared as double: a volume of exactly 0.1f is slightly above 0.1 and already counts as
    // Shrank. The order of the tests leaves Shrank the range from there up to 1.5.
    if (static_cast<double>(v) <= kNormalAtMost) return Shape::Normal;
    return Shape::Shrank;
}

void ElasticVoice::UpdateInGame() {
    float mic = microphoneInput ? microphoneInput->GetCurrentMicVolume() : 0.0f;
    targetSoundValue = MapLoudness(mic);
    volume =
        SmoothDamp(volume, targetSoundValue, smoothSoundVelocity, kSmoothTime, engine().time().deltaTime);
    switch (ShapeFor(volume)) {
        case Shape::Fly:
            isAnimal ? AnimalFly() : CarFly();
            break;
        case Shape::Dilate:
            isAnimal ? AnimalDilate() : CarDilate();
            isAnimal ? AnimalDown() : CarDown();
            break;
        case Shape::Normal:
            AllNormal();
            isAnimal ? AnimalDown() : CarDown();
            break;
        case Shape::Shrank:
            isAnimal ? AnimalShrank() : CarShrank();
            isAnimal ? AnimalDown() : CarDown();
            break;
    }
}

void ElasticVoice::MovePosition(engine::Vector3 target) {
    transform()->setLocalPosition(engine::Vector3::MoveTowards(transform()->localPosition(), target,
                                                               kStep * engine().time().deltaTime));
}

void ElasticVoice::MoveScale(engine::Vector3 target) {
    transform()->setLocalScale(
        engine::Vector3::MoveTowards(transform()->localScale(), target, kStep * engine().time().deltaTime));
}

void ElasticVoice::Turn(engine::Quaternion target, float factor) {
    // A factor of 1 or more snaps to the target: at 60 frames a second 100 * dt is 1.67 and snaps,
    // while 20 * dt covers a third of the way.
    transform()->setLocalRotation(engine::Quaternion::Lerp(transform()->localRotation(), target.normalized(),
                                                           std::clamp(factor, 0.0f, 1.0f)));
}

bool ElasticVoice::AtPosition(engine::Vector3 target) const {
    // The squared distance allows about 0.00001 units of rounding error.
    return (transform()->localPosition() - target).sqrMagnitude() < 1e-10f;
}

void ElasticVoice::CarFly() {
    engine::Vector3 target{0, 1.5f, 0};
    float dt = engine().time().deltaTime;
    MovePosition(target);
    // The nose stays up while climbing and levels once the top is reached. From y -0.5 the two
    // units take about 0.2 seconds.
    if (AtPosition(target))
        Turn(engine::Quaternion::identity(), 100 * dt);
    else
        Turn(kNoseUp, 20 * dt);
    MoveScale({1, 1, 1});
}

void ElasticVoice::AnimalFly() {
    engine::Vector3 target{0, 1, 0};
    float dt = engine().time().deltaTime;
    MovePosition(target);
    if (AtPosition(target))
        Turn(engine::Quaternion::identity(), 50 * dt);
    else
        Turn(kNoseUp, 10 * dt);
    MoveScale({1, 1, 1});
    if (changeCar) changeCar->ChangeAnimFly(true);
}

void ElasticVoice::CarDilate() {
    MoveScale({0.333f, 2, 1});
}
void ElasticVoice::AnimalDilate() {
    MoveScale({0.25f, 2, 1});
}
void ElasticVoice::CarShrank() {
    MoveScale({2, 0.333f, 1});
}
void ElasticVoice::AnimalShrank() {
    MoveScale({3, 0.25f, 1});
}
void ElasticVoice::AllNormal() {
    MoveScale({1, 1, 1});
}

void ElasticVoice::CarDown() {
    engine::Vector3 target{0, -0.5f, 0};
    float dt = engine().time().deltaTime;
    MovePosition(target);
    // This pull towards level comes before the nose-down turn and weakens it: at 60 frames a
    // second the tilt settles near 60 percent of kNoseDown. On the ground the second turn levels
    // it fully.
    Turn(engine::Quaternion::identity(), 20 * dt);
    if (AtPosition(target))
        Turn(engine::Quaternion::identity(), 100 * dt);
    else
        Turn(kNoseDown, 20 * dt);
}

void ElasticVoice::AnimalDown() {
    // Cleared on each frame that isn't Fly, since AnimalFly sets it and nothing else here resets
    // it.
    if (changeCar) changeCar->ChangeAnimFly(false);
    engine::Vector3 target{0, -0.5f, 0};
    float dt = engine().time().deltaTime;
    MovePosition(target);
    Turn(engine::Quaternion::identity(), 10 * dt);
    if (AtPosition(target))
        Turn(engine::Quaternion::identity(), 100 * dt);
    else
        Turn(kNoseDown, 20 * dt);
}

void ElasticVoice::DoneGame() {
    // UpdateInGame must no longer run by now, as its Turn calls would pull the animal back from
    // this half turn.
    if (isAnimal) engine::Tweens::DOLocalRotate(transform(), {0, 180, 0}, 0.35f);
}

}  // namespace Challenge::Elastic
