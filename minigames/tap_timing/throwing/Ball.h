#pragma once

#include "core/kits/valdek/GameUnit.h"

namespace MiniGame::ThrowingBall {

// A thrown ball. Passing an open ring scores the ring's bonus for its thrower; touching a closed ring
// first spoils it for good. It goes back to the pool 3 s after the throw.
class Ball : public ValdekJO::GameUnit {
public:
    static constexpr float kLifetime = 3.0f;

    float timer = 0.0f;
    int index = 0;
    bool isHit = false;

    void Update() override;
    void OnTriggerEnter(engine::Collider3D* other) override;
    void OnCollisionEnter(const engine::Collision3D& collision) override;
};

}  // namespace MiniGame::ThrowingBall
