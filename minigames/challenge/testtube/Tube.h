#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class BoxCollider2D;
class Collider2D;
class Rigidbody2D;
}  // namespace engine

namespace Challenge::TestTube {

// A test tube of the rack: it hangs until dropped, then falls under its own gravity; the hand's catching
// box stops it, once.
class Tube : public engine::Component {
public:
    static constexpr float kGravityMin = 4.0f;
    static constexpr float kGravityMax = 7.0f;

    engine::Ref<engine::BoxCollider2D> box;
    engine::Ref<engine::Rigidbody2D> rigi;
    float gravity = 0.0f;
    std::function<void()> actCollect;
    bool isCaught = false;

    void Setup(float gravityValue);
    void Drop();
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace Challenge::TestTube
