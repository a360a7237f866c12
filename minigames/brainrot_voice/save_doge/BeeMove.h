#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Rigidbody2D;
class SceneObject;
struct Collision2D;
}  // namespace engine

namespace TobiRK::SaveDoge {

enum class TypeFollow { FIRST = 0, FOLLOW = 1, RANDOM = 2 };

// A bee: flies out to its first aim point for a second, then chases the nearest dog; the line and the
// dogs bounce it back, walls and traps kill it.
class BeeMove : public engine::Component {
public:
    engine::Ref<engine::Rigidbody2D> rgBee;
    engine::Ref<engine::SceneObject> skeletonAnimation;  // the bee's look
    engine::Ref<engine::SceneObject> Doge;               // the dog chased
    float Speed = -1.0f;
    engine::Vector2 Follow;
    TypeFollow typeFollow = TypeFollow::FOLLOW;
    float timeRandom = 0.0f;
    float timeStart = 1.0f;    // seconds left before following
    float distanDoges = 0.0f;  // the nearest dog's distance in this step
    float disNow = 0.0f;       // the distance to the dog looked at last
    bool isStartFollow = false, isPowerBee = false, isLeft = false;

    void Init(engine::Vector2 nest, bool left);
    void FixedUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D& c) override;
    void Die();
};

}  // namespace TobiRK::SaveDoge
