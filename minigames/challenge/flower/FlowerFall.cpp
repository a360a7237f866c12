/*
 * Releases a petal once by switching its body to dynamic, so that gravity and spin take hold.
 */
#include "minigames/challenge/flower/FlowerFall.h"

#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"

namespace Challenge::Flower {

void FlowerFall::Start() {
    if (!rb) rb = gameObject()->GetComponent<engine::Rigidbody2D>();
}

void FlowerFall::Fall(float gravityScale, float spin) {
    if (isFallen) return;
    // Set before the body is looked up, so a petal without one still counts as fallen.
    isFallen = true;
    if (!rb) rb = gameObject()->GetComponent<engine::Rigidbody2D>();
    if (!rb) return;
    rb->setBodyType(engine::RigidbodyType2D::Dynamic);
    rb->setGravityScale(gravityScale);
    rb->setAngularVelocity(spin);
}

}  // namespace Challenge::Flower
