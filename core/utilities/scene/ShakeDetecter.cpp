/*
 * Update smooths the accelerometer reading with a low-pass filter and takes the gap between the
 * reading and that slow average as the jerk, which filters out gravity and slow tilting. A strong
 * enough jerk raises ShakeInput once the timer allows it.
 */
#include "core/utilities/scene/ShakeDetecter.h"

#include "engine/core/Engine.h"
#include "engine/device/DeviceServices.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/PlatformServices.h"

namespace Pelican {

engine::Vector3 ShakeDetecter::ReadAcceleration() {
    engine::Input* input = engine::Input::Current();
    return input ? input->acceleration() : engine::Vector3{};
}

void ShakeDetecter::SetShakeInputThreshold(float inputThreshold, float shakeThreshold) {
    shakeInputThreshold = inputThreshold;
    // Before start the value is squared there, like one set in the editor.
    shakeDetectionThreshold = started_ ? shakeThreshold * shakeThreshold : shakeThreshold;
}

void ShakeDetecter::Awake() {
    instance_ = this;
}

void ShakeDetecter::Start() {
    // Squared once here so Update can compare it with sqrMagnitude: the default 2 becomes 4.
    shakeDetectionThreshold *= shakeDetectionThreshold;
    started_ = true;
    // The defaults give about 0.017, so each frame moves the average under 2% of the way to the
    // reading.
    lowPassFilterFactor = accelerometerUpdateInterval / lowPassKernelWidthInSeconds;
    // Starting from a real reading keeps gravity from looking like a jerk.
    lowPassValue = ReadAcceleration();
}

void ShakeDetecter::Update() {
    if (!useShakeDetecter) return;
    acceleration = ReadAcceleration();
    lowPassValue =
        engine::Vector3::Lerp(lowPassValue, acceleration, engine::Mathf::Clamp01(lowPassFilterFactor));
    deltaAcceleration = acceleration - lowPassValue;
    shakeInputTimer += engine().time().deltaTime;
    if (deltaAcceleration.sqrMagnitude() >= shakeDetectionThreshold &&
        shakeInputTimer >= shakeInputThreshold) {
        shakeInputTimer = 0.0f;
        ShakeInput.Invoke();
    }
}

}  // namespace Pelican
