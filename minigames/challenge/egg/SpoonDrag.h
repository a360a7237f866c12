#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Camera;
class Rigidbody2D;
}  // namespace engine

namespace Challenge::Egg {

// Moves the spoon sideways under a held pointer, through its kinematic body so that the egg on it feels the
// motion. It keeps the spoon offsetX pixels inside the screen's edges.
class SpoonDrag : public engine::Component {
public:
    engine::Ref<engine::Rigidbody2D> body;
    engine::Ref<engine::Camera> mainCamera;
    float offsetX = 2.0f;
    float maxSpeed = 20.0f;  // world units per second: a quick swipe, not a teleport
    bool active = false;     // the game has started

    void FixedUpdate() override;
    // The x the spoon may stand at, within the screen edges less offsetX pixels.
    float ClampX(float x) const;
};

}  // namespace Challenge::Egg
