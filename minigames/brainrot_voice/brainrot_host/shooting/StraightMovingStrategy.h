#pragma once

#include "minigames/brainrot_voice/brainrot_host/shooting/IMovingStrategy.h"

namespace Minigame::ValdekJO::BrainrotShooting {

// Back and forth between -1 and 1 along one axis, faster with the shooting counter.
class StraightMovingStrategy : public MovingStrategyComponent {
public:
    float speed = 2.0f;
    float direction = 1.0f;

    void ResetPosition() override;
    void Moving() override;

protected:
    explicit StraightMovingStrategy(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;
    float baseSpeed_ = -1.0f;  // the scene's speed, taken at the first target
};

// Across x from (-1, 0, 0).
class HorizontalMovingStrategy : public StraightMovingStrategy {
public:
    HorizontalMovingStrategy() : StraightMovingStrategy(false) {}
};

// Up and down y from (0, -1, 0).
class VerticalMovingStrategy : public StraightMovingStrategy {
public:
    VerticalMovingStrategy() : StraightMovingStrategy(true) {}
};

}  // namespace Minigame::ValdekJO::BrainrotShooting
