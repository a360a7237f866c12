/*
 * Moves a heart toward a point beside the ball with a spring on each axis. Update works out the
 * goal from the ball and passes the stored velocity to SmoothDamp, which changes it for the next
 * frame.
 */
#include "minigames/board_arcade/flappydunk/HeartFlyController.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace FlappyDunk::SamoLD {

namespace {

// A critically damped spring toward the target, one axis at a time.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x): a 0.3 s smoothTime and a 0.02 s step give x = 0.133 and e = 0.875.
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * e;
    float output = target + (change + temp) * e;
    // True when the step reached or crossed the goal, so the heart stops there instead of swinging
    // past.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        speed = dt > 0 ? (output - target) / dt : 0.0f;
    }
    return output;
}

}  // namespace

void HeartFlyController::Update() {
    engine::Transform* ball = ballTarget ? ballTarget->transform() : nullptr;
    if (!ball) return;
    const float dt = engine().time().deltaTime;
    engine::Vector3 goal = ball->position() + engine::Vector3{-kBehind, kAbove, 0};
    engine::Vector3 p = transform()->position();
    p.x = SmoothDamp(p.x, goal.x, velocity.x, smoothTime, dt);
    p.y = SmoothDamp(p.y, goal.y, velocity.y, smoothTime, dt);
    p.z = SmoothDamp(p.z, goal.z, velocity.z, smoothTime, dt);
    transform()->setPosition(p);
}

}  // namespace FlappyDunk::SamoLD
