#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Rigidbody2D;
}

namespace Challenge::Stackmoor {

// The animal that rolls over the frozen blocks once pushed; it grunts whenever it bumps into a wall.
class Sheep : public engine::Component {
public:
    engine::Ref<engine::Rigidbody2D> rigi;
    float force = 3.0f;
    int skin = 0;

    void Push();
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

}  // namespace Challenge::Stackmoor
