#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace FlappyDunk::SamoLD {

class ObjectPool;

// A lose contact. As a trigger (the ball's hazard sensor) it meets the course's saws and sends the piece
// that hit back to the pool; as a solid (the ground) it meets the ball.
class CheckLose : public engine::Component {
public:
    static constexpr const char* kBallTag = "Ball";

    engine::Ref<ObjectPool> objectPool;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

}  // namespace FlappyDunk::SamoLD
