#pragma once

#include "core/kits/valdek/PoolType.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Transform;
}

namespace MiniGame::ThrowingBall {

class Ball;

// A thrower's launcher: takes a ball of the thrower's colour from the pool at its start point and sends it
// towards the destination so that it arrives in `duration` seconds about `arcHeight` above its start.
class ThrowBall : public engine::Component {
public:
    engine::Ref<engine::SceneObject> startPoint;
    engine::Ref<engine::SceneObject> endPoint;
    engine::Ref<Ball> ballToThrow;
    float duration = 2.0f;
    float arcHeight = 2.0f;
    int index = 0;

    void ThrowingBall(engine::Transform* destination, ValdekJO::PoolType ballType, engine::Vector3 offset);

    // The launch velocity: horizontal along the ground direction to the target at the full distance over
    // the duration, upward so that gravity brings it to `arcHeight` above its start at the end.
    static engine::Vector3 LaunchVelocity(engine::Vector3 from, engine::Vector3 to, float duration,
                                          float arcHeight, float gravity);
};

}  // namespace MiniGame::ThrowingBall
