#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SpriteRenderer;
}

namespace Minigame::Prediction {

// One of the two bumpers the prediction ball bounces between; it gives a little when the ball hits it.
class Barrier : public engine::Component {
public:
    enum class BarrierAnimType : int { Swivel = 0, None = 1 };

    BarrierAnimType barrierAnimType = BarrierAnimType::Swivel;
    engine::Ref<engine::SpriteRenderer> imageBarrier;
    engine::Vector3 positionInstantiate{0, 0, 0};
    float scaleValue = 1.0f;

    void SetImageBarrier(const std::string& sprite);
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

// The barriers of the running bouncing-ball level.
class BarrierManager : public engine::Component {
public:
    engine::Ref<Barrier> barrierLeft;
    engine::Ref<Barrier> barrierRight;
};

}  // namespace Minigame::Prediction
