#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Rigidbody2D;
}

namespace Challenge::Flower {

// One petal: kinematic on the flower until it is pressed, then it drops off and falls, turning.
class FlowerFall : public engine::Component {
public:
    float angularVelocity = 100.0f;  // the largest spin of a falling petal, degrees per second
    engine::Ref<engine::Rigidbody2D> rb;
    bool isFallen = false;

    void Start() override;
    // Lets the petal go with a gravity scale and a spin; a fallen petal stays fallen.
    void Fall(float gravityScale, float spin);
};

}  // namespace Challenge::Flower
