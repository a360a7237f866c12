#include "engine/tween/Ease.h"

#include <cmath>
#include <cstring>

namespace engine {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kHalfPi = kPi / 2.0;
constexpr double kTwoPi = kPi * 2.0;

double BounceOut(double t) {
    if (t < 1.0 / 2.75) return 7.5625 * t * t;
    if (t < 2.0 / 2.75) {
        t -= 1.5 / 2.75;
        return 7.5625 * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return 7.5625 * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}

double BounceIn(double t) {
    return 1.0 - BounceOut(1.0 - t);
}

// Amplitude and phase shift of the elastic curves for a period p.
void ElasticShape(double amplitude, double p, double& a, double& s) {
    if (amplitude < 1.0) {
        a = 1.0;
        s = p / 4.0;
    } else {
        a = amplitude;
        s = p / kTwoPi * std::asin(1.0 / a);
    }
}

double Evaluate(Ease ease, double t, double overshoot, double period) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0 - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return -0.5 * (std::cos(kPi * t) - 1.0);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return -t * (t - 2.0);
        case Ease::InOutQuad:
            t *= 2.0;
            if (t < 1.0) return 0.5 * t * t;
            t -= 1.0;
            return -0.5 * (t * (t - 2.0) - 1.0);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            t -= 1.0;
            return t * t * t + 1.0;
        case Ease::InOutCubic:
            t *= 2.0;
            if (t < 1.0) return 0.5 * t * t * t;
            t -= 2.0;
            return 0.5 * (t * t * t + 2.0);
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            t -= 1.0;
            return -(t * t * t * t - 1.0);
        case Ease::InOutQuart:
            t *= 2.0;
            if (t < 1.0) return 0.5 * t * t * t * t;
            t -= 2.0;
            return -0.5 * (t * t * t * t - 2.0);
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint:
            t -= 1.0;
            return t * t * t * t * t + 1.0;
        case Ease::InOutQuint:
            t *= 2.0;
            if (t < 1.0) return 0.5 * t * t * t * t * t;
            t -= 2.0;
            return 0.5 * (t * t * t * t * t + 2.0);
        case Ease::InExpo:
            return std::pow(2.0, 10.0 * (t - 1.0));
        case Ease::OutExpo:
            return 1.0 - std::pow(2.0, -10.0 * t);
        case Ease::InOutExpo:
            t *= 2.0;
            if (t < 1.0) return 0.5 * std::pow(2.0, 10.0 * (t - 1.0));
            return 0.5 * (2.0 - std::pow(2.0, -10.0 * (t - 1.0)));
        case Ease::InCirc:
            return -(std::sqrt(1.0 - t * t) - 1.0);
        case Ease::OutCirc:
            t -= 1.0;
            return std::sqrt(1.0 - t * t);
        case Ease::InOutCirc:
            t *= 2.0;
            if (t < 1.0) return -0.5 * (std::sqrt(1.0 - t * t) - 1.0);
            t -= 2.0;
            return 0.5 * (std::sqrt(1.0 - t * t) + 1.0);
        case Ease::InElastic: {
            double p = period > 0.0 ? period : 0.3, a, s;
            ElasticShape(overshoot, p, a, s);
            t -= 1.0;
            return -(a * std::pow(2.0, 10.0 * t) * std::sin((t - s) * kTwoPi / p));
        }
        case Ease::OutElastic: {
            double p = period > 0.0 ? period : 0.3, a, s;
            ElasticShape(overshoot, p, a, s);
            return a * std::pow(2.0, -10.0 * t) * std::sin((t - s) * kTwoPi / p) + 1.0;
        }
        case Ease::InOutElastic: {
            double p = period > 0.0 ? period : 0.45, a, s;
            ElasticShape(overshoot, p, a, s);
            t = t * 2.0 - 1.0;
            if (t < 0.0) return -0.5 * (a * std::pow(2.0, 10.0 * t) * std::sin((t - s) * kTwoPi / p));
            return a * std::pow(2.0, -10.0 * t) * std::sin((t - s) * kTwoPi / p) * 0.5 + 1.0;
        }
        case Ease::InBack:
            return t * t * ((overshoot + 1.0) * t - overshoot);
        case Ease::OutBack:
            t -= 1.0;
            return t * t * ((overshoot + 1.0) * t + overshoot) + 1.0;
        case Ease::InOutBack: {
            double s = overshoot * 1.525;
            t *= 2.0;
            if (t < 1.0) return 0.5 * (t * t * ((s + 1.0) * t - s));
            t -= 2.0;
            return 0.5 * (t * t * ((s + 1.0) * t + s) + 2.0);
        }
        case Ease::InBounce:
            return BounceIn(t);
        case Ease::OutBounce:
            return BounceOut(t);
        case Ease::InOutBounce:
            if (t < 0.5) return BounceIn(t * 2.0) * 0.5;
            return BounceOut(t * 2.0 - 1.0) * 0.5 + 0.5;
    }
    return t;
}

constexpr const char* kEaseNames[] = {
    "Linear",    "InSine",     "OutSine",     "InOutSine",    "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",      "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",      "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InElastic",  "OutElastic",  "InOutElastic", "InBack",    "OutBack",    "InOutBack",
    "InBounce",  "OutBounce",  "InOutBounce",
};

}  // namespace

float EaseValue(Ease ease, float t, float overshootOrAmplitude, float period) {
    if (!(t > 0.0f)) return 0.0f;  // also NaN
    if (t >= 1.0f) return 1.0f;
    return static_cast<float>(Evaluate(ease, t, overshootOrAmplitude, period));
}

bool TryParseEase(const char* name, Ease& out) {
    if (!name) return false;
    for (int i = 0; i < static_cast<int>(std::size(kEaseNames)); ++i) {
        if (std::strcmp(kEaseNames[i], name) == 0) {
            out = static_cast<Ease>(i);
            return true;
        }
    }
    return false;
}

}  // namespace engine
