/*
 * Releases the animal from its ledge with a single sideways impulse and turns its later wall
 * contacts into sounds.
 */
#include "minigames/challenge/stackmoor/Sheep.h"

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "minigames/challenge/stackmoor/StackmoorSound.h"

namespace Challenge::Stackmoor {

void Sheep::Push() {
    if (!rigi) return;
    // It leaves the start ledge it rode on.
    transform()->SetParent(nullptr, true);
    // The body must be dynamic before the impulse, since a kinematic one does not react to forces.
    rigi->setBodyType(engine::RigidbodyType2D::Dynamic);
    rigi->AddForce({force, 0}, engine::ForceMode2D::Impulse);
}

void Sheep::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::Collider2D* other = collision.collider;
    // Ledges and blocks carry the Wall tag; the floor does not, so landing there is silent.
    if (!other || !other->gameObject()->CompareTag("Wall")) return;
    if (StackmoorSound* sound = StackmoorSound::Instance) sound->PlayAudioPush(skin);
}

}  // namespace Challenge::Stackmoor
