/*
 * Computes a spiral from the time since the reset and blends the target onto it from where it
 * stands, since the spiral does not begin at that point.
 */
#include "minigames/brainrot_voice/brainrot_host/shooting/SpinMovingStrategy.h"

#include <algorithm>
#include <cmath>

#include "minigames/brainrot_voice/brainrot_host/shooting/SinMovingStrategy.h"

namespace Minigame::ValdekJO::BrainrotShooting {

void SpinMovingStrategy::ResetPosition() {
    startLocalPos = blendStartPos = Pos();
    startTime = Now();
    blendTimer = 0.0f;
    isBlending = true;
}

void SpinMovingStrategy::Moving() {
    const float s = (Now() - startTime) * speed;
    // a swings between -1 and 1 and sets both radius and angle. At s = 0 the radius is maxRadius,
    // at 0.5 it is 0, at 1 it is full again.
    const float a = 2.0f * MovingPingPong(s, 1.0f) - 1.0f;
    const float radius = maxRadius * std::abs(a);
    const float angle = frequency * a * 2.0f * engine::Mathf::PI;
    const engine::Vector3 p = startLocalPos + engine::Vector3{std::cos(angle), std::sin(angle), 0} * radius;
    if (!isBlending) {
        Put(p);
        return;
    }
    blendTimer += Dt();
    const float k = std::clamp(blendTimer / blendDuration, 0.0f, 1.0f);
    Put(blendStartPos + (p - blendStartPos) * k);
    if (k >= 1.0f) isBlending = false;
}

}  // namespace Minigame::ValdekJO::BrainrotShooting
