/*
 * Throws one pooled ball at a target. ThrowingBall spawns it at the start point, clears the state
 * an earlier flight may have left on it, and gives its body the velocity that LaunchVelocity works
 * out from the two positions, the flight time and gravity. Without a destination or a spawned ball
 * the throw is dropped.
 */
#include "minigames/tap_timing/throwing/ThrowBall.h"

#include <cmath>

#include "core/kits/valdek/SimplePool.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/tap_timing/throwing/Ball.h"

namespace MiniGame::ThrowingBall {

engine::Vector3 ThrowBall::LaunchVelocity(engine::Vector3 from, engine::Vector3 to, float duration,
                                          float arcHeight, float gravity) {
    engine::Vector3 d = to - from;
    float groundLength = std::sqrt(d.x * d.x + d.z * d.z);
    float hx = 0.0f, hz = 0.0f;
    // A target straight above or below has no ground direction, so both parts stay 0 instead of
    // being divided by zero.
    if (groundLength > 0.00001f) {
        hx = d.x / groundLength;
        hz = d.z / groundLength;
    }
    float t = duration > 0.0f ? duration : 1.0f;
    float speed = d.magnitude() / t;
    // From (0,0,0) to (3,0,4) in 2 s with arc 2 and gravity 9.81, the speed is 5 / 2 = 2.5, which
    // gives x 1.5, z 2 and up (2 + 19.62) / 2 = 10.81.
    return {speed * hx, (arcHeight + 0.5f * std::fabs(gravity) * t * t) / t, speed * hz};
}

void ThrowBall::ThrowingBall(engine::Transform* destination, ValdekJO::PoolType ballType,
                             engine::Vector3 offset) {
    if (!destination) return;
    endPoint = destination->gameObject();
    engine::Transform* start = startPoint ? startPoint->transform() : transform();
    Ball* ball = ValdekJO::SimplePool::Spawn<Ball>(ballType, start->position(), start->rotation());
    if (!ball) return;
    ballToThrow = ball;
    ball->isHit = false;
    ball->timer = 0.0f;
    ball->index = index;
    if (auto* body = ball->GetComponent<engine::Rigidbody>()) {
        float g = engine::Physics3D::Get().gravity().magnitude();
        body->setVelocity(
            LaunchVelocity(start->position(), destination->position() + offset, duration, arcHeight, g));
        body->setAngularVelocity({0, 0, 0});
    }
}

}  // namespace MiniGame::ThrowingBall
