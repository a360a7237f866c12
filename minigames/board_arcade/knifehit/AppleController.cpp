/*
 * Reacts to a knife entering the apple's trigger: the game manager plays the feedback and counts
 * the apple, then two halves are made where the apple was and thrown apart. The whole apple is
 * switched off last.
 */
#include "minigames/board_arcade/knifehit/AppleController.h"

#include "core/kits/ParticlePool.h"
#include "core/kits/horse_racing/SoundEffect.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "minigames/board_arcade/knifehit/GameManager.h"
#include "minigames/board_arcade/knifehit/KnifeController.h"

namespace KnifeHit::SamoLD {

namespace {

constexpr float kHalfLife = 2.0f;

void Eject(engine::Engine& engine, engine::SceneObject* half, engine::Vector2 direction, float force,
           float torque) {
    // The factories may return null; that half is then skipped.
    if (!half) return;
    auto* body = half->GetComponent<engine::Rigidbody2D>();
    if (!body) body = half->AddComponent<engine::Rigidbody2D>();
    body->setBodyType(engine::RigidbodyType2D::Dynamic);
    // Normalizing makes force the full strength of the push: direction (-1, 1) with force 500
    // gives about (-354, 354).
    body->AddForce(direction.normalized() * force);
    body->AddTorque(torque);
    engine.Destroy(half, kHalfLife);
}

}  // namespace

void AppleController::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || !other->gameObject()->CompareTag(KnifeController::kTag)) return;
    // Without a game manager the hit has no effect and the apple stays.
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    gm->PlaySound(MiniGame::HorseRacing::SoundEffect::FruitSlash);
    gm->PlayEffect(ParticleType::ApplSplash, transform()->position());
    gm->AddApple();
    // The halves go under the manager, not the board, so they neither turn with the board nor
    // vanish with it.
    engine::Transform* parent = gm->transform();
    auto place = [this](engine::SceneObject* half) {
        if (!half) return half;
        half->transform()->setPosition(transform()->position());
        half->transform()->setRotation(transform()->rotation());
        return half;
    };
    if (halfLeft) Eject(engine(), place(halfLeft(parent)), {-1.0f, 1.0f}, ejectForce, -200.0f);
    if (halfRight) Eject(engine(), place(halfRight(parent)), {1.0f, 1.0f}, ejectForce, 200.0f);
    gameObject()->SetActive(false);
}

}  // namespace KnifeHit::SamoLD
