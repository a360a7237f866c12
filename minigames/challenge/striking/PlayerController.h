#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Camera;
class Rigidbody2D;
}  // namespace engine

namespace Challenge::StrikingTiger {

class LevelController;

// The character: each tap throws it up and to the side of the screen that was tapped; walls and the floor
// under the view end the run, a row's checkpoint counts one.
class PlayerController : public engine::Component {
public:
    engine::Ref<engine::Rigidbody2D> rigiBody;
    engine::Ref<engine::Camera> cameraMain;
    engine::Ref<LevelController> level;
    float forceX = 1.6f;
    float forceY = 7.5f;
    bool isStartMove = false;
    bool isLeft = false;

    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    // Whether a tap at this screen x throws to the left (the middle column throws right).
    static bool IsLeftOf(float screenX, int screenWidth);
};

}  // namespace Challenge::StrikingTiger
