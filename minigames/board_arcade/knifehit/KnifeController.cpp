/*
 * Takes one knife through its life, from being switched on to being removed. Enabling it caches
 * its parts and dresses it in the skin the manager has selected; from then on it is destroyed if
 * it flies past the top limit. When a thrown knife hits one in the manager's attached list, it is
 * slowed, dropped and destroyed, and the manager's lose flag is raised. The tag marks a knife that
 * can still react, so it is cleared on a knock and restored on disable.
 */
#include "minigames/board_arcade/knifehit/KnifeController.h"

#include "core/kits/horse_racing/SoundEffect.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/CapsuleCollider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "minigames/board_arcade/knifehit/GameManager.h"
#include "minigames/board_arcade/knifehit/ObserverManager.h"

namespace KnifeHit::SamoLD {

void KnifeController::OnEnable() {
    rb = GetComponent<engine::Rigidbody2D>();
    capsuleCollider = GetComponent<engine::CapsuleCollider2D>();
    SR = GetComponent<engine::SpriteRenderer>();
    if (GameManager* gm = GameManager::instance.get()) {
        std::string sprite = gm->SetSkinKnife();
        if (SR && !sprite.empty()) SR->sprite = engine::SpriteLibrary::Of(engine()).Get(sprite);
    }
}

// Puts tag, body type, gravity and collider back to what MakeKnife gives a knife about to be
// thrown.
void KnifeController::OnDisable() {
    gameObject()->setTag(kTag);
    if (rb) {
        rb->setBodyType(engine::RigidbodyType2D::Dynamic);
        rb->setGravityScale(0.0f);
    }
    if (capsuleCollider) capsuleCollider->setEnabled(false);
}

void KnifeController::Update() {
    if (transform()->position().y > kTopLimit) engine().Destroy(gameObject());
}

void KnifeController::OnCollisionEnter2D(const engine::Collision2D& collision) {
    GameManager* gm = GameManager::instance.get();
    engine::SceneObject* other = collision.gameObject;
    // A knife already knocked away has an empty tag and stops here, so one throw cannot count as
    // two hits.
    if (!gm || !other || !gameObject()->CompareTag(kTag)) return;
    // Only the thrown knife reacts, when it meets one already stuck.
    if (gm->IsAttached(gameObject()) || !gm->IsAttached(other)) return;
    gm->PlaySound(MiniGame::HorseRacing::SoundEffect::MentalContact);
    gm->Vibrate(GameManager::kKnifeOnKnifeVibrationMs);
    ObserverManager::OnStartShakeCamera();
    if (rb) {
        // A tenth of the speed is kept, so 30 units per second becomes 3, and the stronger gravity
        // then takes over.
        rb->setVelocity(rb->velocity() * 0.1f);
        rb->setDrag(10.0f);
        rb->setAngularVelocity(rb->angularVelocity() * 5.0f);
        rb->setGravityScale(3.0f);
    }
    // The knocked-away knife falls out of the way of the next throw.
    if (capsuleCollider) capsuleCollider->setEnabled(false);
    gameObject()->setTag("");
    // The two-second delay leaves time to see the knife tumble down.
    engine().Destroy(gameObject(), 2.0f);
    gm->isLose = true;
}

}  // namespace KnifeHit::SamoLD
