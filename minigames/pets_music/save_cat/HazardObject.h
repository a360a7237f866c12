#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Rigidbody2D;
}

namespace Minigame::SaveTheCat {

// A flying hazard: it heads for its target, drops once it got there untouched, and bounces off the shield,
// solid bodies and other hazards a limited number of times.
class HazardObject : public engine::Component {
public:
    engine::Ref<engine::Rigidbody2D> rb;
    float spinSpeed = 360.0f;
    float rotationOffset = -90.0f;
    int hitSound = 0;  // effect index in the manager's sounds, -1 for none
    int bounceCount = 0;
    int numTouchMax = 2;
    engine::Vector2 startPos;
    engine::Vector2 targetPos;
    float expectedTravelDistance = 0.0f;

    void Initialize(engine::Vector2 targetPoint, float moveSpeed, bool spinning);
    void DropStraightDown();
    void DeflectObject(engine::Vector2 contactPoint);
    void PlayHitSound();

    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace Minigame::SaveTheCat
