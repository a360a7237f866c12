/*
 * Switches a tube between kinematic, while it hangs or is caught, and dynamic, while it falls. The
 * controller sets up the rack, drops tubes singly and hears of a catch through actCollect.
 */
#include "minigames/challenge/testtube/Tube.h"

#include "engine/core/Engine.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "minigames/challenge/testtube/Hand.h"

namespace Challenge::TestTube {

void Tube::Setup(float gravityValue) {
    if (rigi) rigi->setBodyType(engine::RigidbodyType2D::Kinematic);
    gravity = gravityValue;
    if (box) box->setEnabled(true);
}

void Tube::Drop() {
    if (!rigi) return;
    rigi->setBodyType(engine::RigidbodyType2D::Dynamic);
    rigi->setGravityScale(engine().random().Range(kGravityMin, kGravityMax));
}

void Tube::OnTriggerEnter2D(engine::Collider2D* other) {
    if (isCaught || !other || !other->gameObject()->CompareTag(Hand::kTag)) return;
    // Set before the callback, so a further overlap cannot count the tube twice.
    isCaught = true;
    if (rigi) {
        rigi->setBodyType(engine::RigidbodyType2D::Kinematic);
        // A kinematic body still moves by its velocity, so both speeds must be cleared.
        rigi->setVelocity({0, 0});
        rigi->setAngularVelocity(0);
    }
    if (actCollect) actCollect();
    if (box) box->setEnabled(false);
}

}  // namespace Challenge::TestTube
