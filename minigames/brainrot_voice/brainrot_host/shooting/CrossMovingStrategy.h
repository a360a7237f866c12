#pragma once

#include "minigames/brainrot_voice/brainrot_host/shooting/IMovingStrategy.h"

namespace Minigame::ValdekJO::BrainrotShooting {

// Back and forth along one diagonal, A to B or C to D, the start drawn at each target.
class CrossMovingStrategy : public MovingStrategyComponent {
public:
    float speed = 2.0f;
    engine::Vector3 direction;  // kept for scene data; the pattern does not use it
    engine::Vector3 pointA{-1, -1, 0};
    engine::Vector3 pointB{1, 1, 0};
    engine::Vector3 pointC{-1, 1, 0};
    engine::Vector3 pointD{1, -1, 0};
    engine::Vector3 startPoint;
    engine::Vector3 endPoint;
    engine::Vector3 targetPoint;

    void ResetPosition() override;
    void Moving() override;
};

}  // namespace Minigame::ValdekJO::BrainrotShooting
