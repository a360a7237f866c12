#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Minigame::ValdekJO::BrainrotShooting {

// One movement pattern of the shooting target.
class IMovingStrategy {
public:
    virtual ~IMovingStrategy() = default;
    virtual void ResetPosition() = 0;
    virtual void Moving() = 0;
};

// A pattern placed on the target object itself: it moves its own object, in the parent's local units.
class MovingStrategyComponent : public engine::Component, public IMovingStrategy {
protected:
    engine::Vector3 Pos() const;
    void Put(engine::Vector3 p);
    float Dt() const;
    float Now() const;
};

}  // namespace Minigame::ValdekJO::BrainrotShooting
