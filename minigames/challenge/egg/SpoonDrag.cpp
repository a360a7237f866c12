/*
 * Turns the pointer's place into a sideways velocity on each physics step; FixedUpdate sets zero
 * whenever dragging isn't possible, since a kinematic body would otherwise keep its last speed.
 */
#include "minigames/challenge/egg/SpoonDrag.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace Challenge::Egg {

float SpoonDrag::ClampX(float x) const {
    if (!mainCamera) return x;
    float w = static_cast<float>(engine().screen().width);
    float left = mainCamera->ScreenToWorldPoint({offsetX, 0, 0}).x;
    float right = mainCamera->ScreenToWorldPoint({w - offsetX, 0, 0}).x;
    return std::clamp(x, left, right);
}

void SpoonDrag::FixedUpdate() {
    if (!body) return;
    engine::Input* input = engine::Input::Current();
    float dt = engine().time().fixedDeltaTime;
    engine::Vector3 at = transform()->position();
    if (!active || !input || !input->GetMouseButton(0) || !mainCamera || dt <= 0) {
        body->setVelocity({0, 0});
        return;
    }
    float target = ClampX(mainCamera->ScreenToWorldPoint(input->mousePosition()).x);
    // The speed that would reach the target in one step, capped. With a step of 0.02 s, a gap of
    // 0.2 asks for 10; a gap of 1 asks for 50 and gets 20.
    body->setVelocity({std::clamp((target - at.x) / dt, -maxSpeed, maxSpeed), 0});
}

}  // namespace Challenge::Egg
