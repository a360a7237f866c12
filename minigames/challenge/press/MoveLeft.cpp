/*
 * Moves its object in local space towards a target at a steady rate and starts it again from the
 * begin point.
 */
#include "minigames/challenge/press/MoveLeft.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"

namespace Challenge::Hydra {

void MoveLeft::FixedUpdate() {
    engine::Input* input = engine::Input::Current();
    float speed = input && input->GetKey(engine::KeyCode::Space) ? kFastSpeed : speedMove;
    engine::Vector3 at = transform()->localPosition();
    // The jump comes on the tick after arrival, and that same tick already takes the first step
    // from pointBegin.
    if (at == pointMoveOn) at = pointBegin;
    transform()->setLocalPosition(
        engine::Vector3::MoveTowards(at, pointMoveOn, speed * engine().time().deltaTime));
}

}  // namespace Challenge::Hydra
