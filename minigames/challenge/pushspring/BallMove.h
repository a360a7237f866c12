#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Rigidbody2D;
}

namespace Challenge::PushSpring {

class ScaleController;

// The ball: the spring's head gives it its shot on first contact; fish it rolls through are eaten.
class BallMove : public engine::Component {
public:
    static constexpr float kImpulsePerForce = 1.0f / 400.0f;  // the shot's force to this world's impulse

    engine::Ref<engine::Rigidbody2D> rbBall;
    engine::Ref<ScaleController> controller;
    float numPower = 0.0f;
    float numPowerNew = 3635.0f;  // the developer key's shot
    bool isPushDone = false;

    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

// A level: its fish and its ball.
class BGPart : public engine::Component {
public:
    int numFish = 1;
    engine::Ref<BallMove> ballMove;
};

}  // namespace Challenge::PushSpring
