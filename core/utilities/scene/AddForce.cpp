/*
 * Finds the body in Awake if none is set, then polls the keys each frame. The else chain lets one
 * direction through at a time: Up held with Right pushes only up.
 */
#include "core/utilities/scene/AddForce.h"

#include "engine/input/Input.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"

namespace Pelican {

void AddForce::Awake() {
    if (!rb) rb = GetComponent<engine::Rigidbody2D>();
}

void AddForce::Update() {
    engine::Input* input = engine::Input::Current();
    if (!rb || !input) return;
    if (input->GetKey(engine::KeyCode::UpArrow))
        rb->AddForce({0, jumpForce});
    else if (input->GetKey(engine::KeyCode::RightArrow))
        rb->AddForce({jumpForce, 0});
    else if (input->GetKey(engine::KeyCode::LeftArrow))
        rb->AddForce({-jumpForce, 0});
}

}  // namespace Pelican
