/*
 * Moves one hazard through its life by means of its rigid body. Initialize aims it in a straight
 * line without gravity, and Update drops it once it has covered the distance to its target
 * untouched. Contacts push it away and switch gravity on. bounceCount ties these together: zero
 * means still on its first flight, and at numTouchMax the shield and the cat no longer get a
 * reaction from it.
 */
#include "minigames/pets_music/save_cat/HazardObject.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "minigames/pets_music/save_cat/GameManagerSaveCat.h"

namespace Minigame::SaveTheCat {

namespace {
engine::Vector2 Flat(engine::Vector3 v) {
    return {v.x, v.y};
}
}  // namespace

void HazardObject::Initialize(engine::Vector2 targetPoint, float moveSpeed, bool spinning) {
    bounceCount = 0;
    startPos = Flat(transform()->position());
    targetPos = targetPoint;
    engine::Vector2 d{targetPos.x - startPos.x, targetPos.y - startPos.y};
    expectedTravelDistance = std::hypot(d.x, d.y);
    // A hazard that starts on its target has no direction, so it goes straight down instead of
    // dividing by zero.
    engine::Vector2 dir = expectedTravelDistance > 0
                              ? engine::Vector2{d.x / expectedTravelDistance, d.y / expectedTravelDistance}
                              : engine::Vector2{0, -1};
    // The offset of -90 suits a picture that points up. From (0, 7.5) to (0, -5) the direction is
    // (0, -1), atan2 gives -90 degrees, and the result is -180, so the picture points down.
    float angle = std::atan2(dir.y, dir.x) * engine::Mathf::Rad2Deg + rotationOffset;
    transform()->setEulerAngles({0, 0, angle});
    if (!rb) return;
    rb->setBodyType(engine::RigidbodyType2D::Dynamic);
    rb->setGravityScale(0.0f);
    rb->setRotation(angle);
    rb->setVelocity({dir.x * moveSpeed, dir.y * moveSpeed});
    rb->setAngularVelocity(spinning ? spinSpeed : 0.0f);
}

void HazardObject::DropStraightDown() {
    // Equal to the default numTouchMax, so a hazard that drops this way counts as used up, and
    // Update does not drop it again.
    bounceCount = 2;
    if (!rb) return;
    rb->setVelocity({0, 0});
    rb->setAngularVelocity(0);
    rb->setGravityScale(1.5f);
}

void HazardObject::DeflectObject(engine::Vector2 contactPoint) {
    bounceCount += 1;
    if (!rb) return;
    rb->setGravityScale(1.5f);
    engine::Vector2 at = Flat(transform()->position());
    engine::Vector2 d{at.x - contactPoint.x, at.y - contactPoint.y};
    float len = std::hypot(d.x, d.y);
    // The push has strength 5 whatever the distance. With an offset of (3, 4) the length is 5 and
    // the impulse is (3, 4). The length test avoids dividing by almost zero when both points
    // coincide.
    if (len > 1e-5f) rb->AddForce({d.x / len * 5.0f, d.y / len * 5.0f}, engine::ForceMode2D::Impulse);
    rb->setAngularVelocity(engine().random().Range(-180.0f, 180.0f));
}

void HazardObject::PlayHitSound() {
    GameManagerSaveCat* game = GameManagerSaveCat::Instance;
    if (game && hitSound >= 0) game->PlayEffect(hitSound);
}

void HazardObject::Update() {
    GameManagerSaveCat* game = GameManagerSaveCat::Instance;
    if (game && game->IsGameOver()) {
        // After the end, physics is switched off for the hazard, which freezes it where it is.
        if (rb && rb->simulated()) rb->setSimulated(false);
        return;
    }
    // After a touch the hazard is already falling, so the arrival test applies to the first flight
    // only.
    if (bounceCount != 0 || numTouchMax <= 0) return;
    engine::Vector2 at = Flat(transform()->position());
    if (std::hypot(at.x - startPos.x, at.y - startPos.y) >= expectedTravelDistance) DropStraightDown();
}

void HazardObject::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!collision.gameObject) return;
    // Without a contact point the other object's centre stands in for it.
    engine::Vector2 contact = collision.contacts.empty() ? Flat(collision.gameObject->transform()->position())
                                                         : collision.contacts.front().point;
    if (collision.gameObject->CompareTag("VatChan")) {
        if (bounceCount >= numTouchMax) return;
        PlayHitSound();
        DeflectObject(contact);
        if (auto* game = GameManagerSaveCat::Instance) game->Vibrate(50);
    } else if (collision.gameObject->CompareTag("Obstacle")) {
        DeflectObject(contact);
        // Both hazards get this contact; one sound for the pair.
        if (gameObject()->GetInstanceID() > collision.gameObject->GetInstanceID()) PlayHitSound();
    }
}

void HazardObject::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || !other->gameObject()->CompareTag("Player") || bounceCount >= numTouchMax) return;
    PlayHitSound();
    // A trigger call brings no contact point, so the push goes away from the centre of the other
    // object.
    DeflectObject(Flat(other->transform()->position()));
    if (auto* game = GameManagerSaveCat::Instance) game->Vibrate(70);
}

}  // namespace Minigame::SaveTheCat
