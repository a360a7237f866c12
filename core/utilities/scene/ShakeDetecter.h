#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Pelican {

// Raises ShakeInput when the accelerometer jerks harder than the threshold, at most once per
// shakeInputThreshold seconds. Instance is the last detector created.
class ShakeDetecter : public engine::Component {
public:
    static ShakeDetecter* Instance() { return instance_.get(); }

    float accelerometerUpdateInterval = 1.0f / 60.0f;
    float lowPassKernelWidthInSeconds = 1.0f;
    float shakeDetectionThreshold = 2.0f;  // held squared after start
    float lowPassFilterFactor = 0.0f;
    engine::Vector3 lowPassValue;
    engine::Vector3 acceleration;
    engine::Vector3 deltaAcceleration;
    float shakeInputThreshold = 0.2f;
    float shakeInputTimer = 0.0f;
    engine::Event<> ShakeInput;

    bool UseShakeDetecter() const { return useShakeDetecter; }
    void SetUseShakeDetecter(bool value) { useShakeDetecter = value; }
    // Minimum time between shakes and the shake strength (stored squared).
    void SetShakeInputThreshold(float inputThreshold, float shakeThreshold);

    void Awake() override;
    void Start() override;
    void Update() override;

    bool useShakeDetecter = false;

private:
    static engine::Vector3 ReadAcceleration();
    bool started_ = false;
    static inline engine::Ref<ShakeDetecter> instance_;
};

}  // namespace Pelican
