#pragma once

#include <functional>

namespace engine {

// The standard easing curves (Robert Penner's equations).
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// A custom easing curve: linear progress in [0, 1] to eased progress (0 -> 0 and 1 -> 1 expected).
using EaseFunction = std::function<float(float)>;

inline constexpr float kDefaultOvershoot = 1.70158f;

// Eased progress for linear progress t in [0, 1]; t outside the range is clamped, and t = 0 and t = 1 give
// exactly 0 and 1. `overshootOrAmplitude` is the Back overshoot or the Elastic amplitude (an amplitude
// below 1 counts as 1); `period` is the Elastic period, 0 meaning the standard 0.3 (0.45 for InOut).
float EaseValue(Ease ease, float t, float overshootOrAmplitude = kDefaultOvershoot, float period = 0.0f);

// "InQuad", "OutBack", ...; answers false for an unknown name.
bool TryParseEase(const char* name, Ease& out);

}  // namespace engine
