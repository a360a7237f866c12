#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Rigidbody2D;
}

namespace Pelican {

// Pushes its 2D body with the arrow keys (up, else right, else left), every frame a key is held.
class AddForce : public engine::Component {
public:
    bool isGrounded = false;
    engine::Ref<engine::Rigidbody2D> rb;
    float jumpForce = 20.0f;

    void Awake() override;
    void Update() override;
};

}  // namespace Pelican
