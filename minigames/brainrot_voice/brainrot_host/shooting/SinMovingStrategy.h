#pragma once

#include "minigames/brainrot_voice/brainrot_host/shooting/IMovingStrategy.h"

namespace Minigame::ValdekJO::BrainrotShooting {

// A sine wave across x from -range/2 to range/2 and back.
class SinMovingStrategy : public MovingStrategyComponent {
public:
    float amplitude = 1.0f;
    float frequency = 1.0f;
    float speed = 1.0f;
    float range = 2.0f;
    float startTime = 0.0f;

    void ResetPosition() override;
    void Moving() override;
};

// repeat(s, m) = s - floor(s / m) * m within [0, m]; pingpong(s, l) = l - |repeat(s, 2l) - l|.
float MovingRepeat(float s, float m);
float MovingPingPong(float s, float l);

}  // namespace Minigame::ValdekJO::BrainrotShooting
