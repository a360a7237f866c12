#pragma once

#include "minigames/brainrot_voice/brainrot_host/shooting/IMovingStrategy.h"

namespace Minigame::ValdekJO::BrainrotShooting {

// A spiral around where the target stood when it was shown, closing into its centre and opening again;
// the target glides onto it over blendDuration.
class SpinMovingStrategy : public MovingStrategyComponent {
public:
    float maxRadius = 2.0f;
    float speed = 1.0f;
    float frequency = 1.0f;
    float startTime = 0.0f;
    engine::Vector3 startLocalPos;
    bool isBlending = false;
    float blendDuration = 0.3f;
    float blendTimer = 0.0f;
    engine::Vector3 blendStartPos;

    void ResetPosition() override;
    void Moving() override;
};

}  // namespace Minigame::ValdekJO::BrainrotShooting
