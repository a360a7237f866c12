/*
 * Drives x back and forth with the time since the reset and derives y from x, so the path does not
 * depend on the frame rate.
 */
#include "minigames/brainrot_voice/brainrot_host/shooting/SinMovingStrategy.h"

#include <algorithm>
#include <cmath>

namespace Minigame::ValdekJO::BrainrotShooting {

float MovingRepeat(float s, float m) {
    return std::clamp(s - std::floor(s / m) * m, 0.0f, m);
}
float MovingPingPong(float s, float l) {
    return l - std::abs(MovingRepeat(s, 2.0f * l) - l);
}

void SinMovingStrategy::ResetPosition() {
    startTime = Now();
    Put({-1, 0, 0});
}

void SinMovingStrategy::Moving() {
    const float s = (Now() - startTime) * speed;
    // With range 2, s = 0, 2 and 3 give x = -1, 1 and 0.
    const float x = MovingPingPong(s, range) - range / 2.0f;
    Put({x, amplitude * std::sin(frequency * engine::Mathf::PI * x), 0});
}

}  // namespace Minigame::ValdekJO::BrainrotShooting
