#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Challenge::Hydra {

// A looping scene mover: it slides towards pointMoveOn and jumps back to pointBegin when it gets there;
// five times faster while the space key is held.
class MoveLeft : public engine::Component {
public:
    static constexpr float kSpeed = 1.0f;
    static constexpr float kFastSpeed = 5.0f;

    engine::Vector3 pointMoveOn;
    engine::Vector3 pointBegin;
    float speedMove = kSpeed;

    void SetSpeedX3(bool isFast) { speedMove = isFast ? kFastSpeed : kSpeed; }
    void FixedUpdate() override;
};

}  // namespace Challenge::Hydra
