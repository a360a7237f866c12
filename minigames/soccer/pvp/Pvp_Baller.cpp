/*
 * Launches pooled balls for either kicker and keeps the ball in hand in step with them. Init comes
 * first, since it sets the owner, the collision registry and the look that later kicks use. Both
 * shooting methods go through Launch, which spends ammo and prepares the ball, and differ only in
 * how they set it moving.
 */
#include "minigames/soccer/pvp/Pvp_Baller.h"

#include <string>

#include "core/data/PlayerDataManager.h"
#include "core/kits/SimplePool.h"
#include "core/ui/DataTextureSkin.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/soccer/hub/Baller_BallVisual.h"
#include "minigames/soccer/pvp/PvpCollisionHandler.h"
#include "minigames/soccer/pvp/PvpProjectile.h"
#include "minigames/soccer/pvp/Pvp_Contact.h"

namespace Pelican::VintorSoccer {

namespace {

std::string VectorText(engine::Vector2 v) {
    return std::string("(").append(std::to_string(v.x)).append(", ").append(std::to_string(v.y)).append(")");
}

}  // namespace

// Without a start object, kicks leave from the kicker's own position.
engine::Transform* Pvp_Baller::StartPos() const {
    return startPos ? startPos->transform() : transform();
}

void Pvp_Baller::OnDisable() {
    if (!ballPrefab.empty()) SimplePool::ClearAllPoolType(ballPrefab);
}

void Pvp_Baller::Init(::Owner owner, PvpCollisionHandler* registry) {
    typeOwner = owner;
    collisionHandler = registry;
    if (Pvp_Contact* c = contact.get()) c->Init(registry);
    const Pelican::DataTextureSkin& skins =
        dataTextureSkin ? *dataTextureSkin : Pelican::DataTextureSkin::Default();
    if (owner == ::Owner::ENEMY) {
        int count = static_cast<int>(skins.arrBallVisuals.size());
        // The draw is kept in ballIndex so that Launch can give the flying ball the same look as
        // the held one. With no visuals the index is 0, which fails the check below and leaves the
        // sprite alone.
        ballIndex = count > 0 ? engine().random().Range(0, count) : 0;
        if (engine::SpriteRenderer* held = ballVisual.get(); held && ballIndex < count)
            held->sprite = skins.arrBallVisuals[static_cast<size_t>(ballIndex)].sprite;
    } else {
        RefreshBallVisual();
    }
}

void Pvp_Baller::RefreshBallVisual() {
    const Pelican::DataTextureSkin& skins =
        dataTextureSkin ? *dataTextureSkin : Pelican::DataTextureSkin::Default();
    Pelican::PlayerDataManager* data = Pelican::PlayerDataManager::Instance();
    // Falls back to ball 0 without player data; an index outside the list keeps the current
    // sprite.
    int ball = data ? data->GetIdEquipSkin(TypeEquipment::Ball) : 0;
    if (engine::SpriteRenderer* held = ballVisual.get();
        held && ball >= 0 && ball < static_cast<int>(skins.arrBallVisuals.size()))
        held->sprite = skins.arrBallVisuals[static_cast<size_t>(ball)].sprite;
}

void Pvp_Baller::ToggleBallVisual(bool on) {
    if (engine::SpriteRenderer* held = ballVisual.get()) held->gameObject()->SetActive(on);
}

// Returns null when ammo has run out or no ball could be spawned, so callers test the result. Ammo
// starts at 1, so a second kick needs IncreaseAmmo first.
PvpProjectile* Pvp_Baller::Launch(bool ownLook) {
    if (ammo <= 0) return nullptr;
    --ammo;
    engine::Vector3 at = StartPos()->position();
    if (fxKickImpact) fxKickImpact(at);
    PvpProjectile* ball =
        ballPrefab.empty() ? nullptr
                           : SimplePool::Spawn<PvpProjectile>(ballPrefab, at, engine::Quaternion::identity());
    if (!ball) {
        engine::Log::Error("[Pvp_Baller] no ball to kick.");
        return nullptr;
    }
    // Registration is what lets Pvp_Contact and Pvp_Boundary recognise this collider as a match
    // ball.
    if (collisionHandler) collisionHandler->AddBall(ball->Collider(), ball);
    ball->collisionHandler = collisionHandler;
    if (Baller_BallVisual* look = ball->BallVisual()) {
        if (ownLook)
            look->Refresh();
        else
            look->Change(ballIndex);
    }
    ball->SetOwner(typeOwner);
    if (engine::Collider2D* c = ball->Collider()) {
        // A ball out of the pool may last have left the other kicker's foot: it hits that body again.
        engine::Collider2D* body = bodyCollider.get();
        if (engine::Collider2D* was = ball->kickerBody.get(); was && was != body)
            engine::Physics2D::Get().IgnoreCollision(c, was, false);
        if (body) engine::Physics2D::Get().IgnoreCollision(c, body);
        // Remembered so that the next launch of this pooled ball can undo the ignored pair.
        ball->kickerBody = body;
    }
    // Out of the pool's storage and into the kicker's scene.
    ball->transform()->SetParent(transform(), true);
    // Detached again so that later moves or turns of the kicker do not carry the ball along.
    ball->transform()->SetParent(nullptr, true);
    ToggleBallVisual(false);
    return ball;
}

// forcePercentage is a plain factor, not divided by 100. Direction (0.6, 0.8) at 0.5 gives an
// impulse of 0.3 and 0.4 times pvp_force; z is dropped.
PvpProjectile* Pvp_Baller::ShootByForce(engine::Vector3 direction, float forcePercentage) {
    PvpProjectile* ball = Launch(true);
    if (!ball) return nullptr;
    engine::Vector2 impulse{direction.x * dataProjectile->pvp_force * forcePercentage,
                            direction.y * dataProjectile->pvp_force * forcePercentage};
    if (engine::Rigidbody2D* body = ball->Rb()) {
        body->AddForce(impulse, engine::ForceMode2D::Impulse);
        body->AddTorque(0.5f, engine::ForceMode2D::Impulse);
    }
    engine::Log::Info(std::string("FORCE TO APPLY ").append(VectorText(impulse)));
    return ball;
}

// Sets the velocity outright, so unlike an impulse the speed does not depend on the ball's mass.
// Direction (-0.6, 0.8) at 10 gives (-6, 8).
PvpProjectile* Pvp_Baller::ShootByVelocity(engine::Vector3 direction, float velocity) {
    PvpProjectile* ball = Launch(false);
    if (!ball) return nullptr;
    engine::Vector2 v{direction.x * velocity, direction.y * velocity};
    if (engine::Rigidbody2D* body = ball->Rb()) {
        body->setVelocity(v);
        body->AddTorque(0.5f, engine::ForceMode2D::Impulse);
    }
    engine::Log::Info(std::string("VELO TO APPLY ").append(VectorText(v)));
    return ball;
}

void Pvp_Baller::Flip(bool isFacingRight) {
    for (const auto& part : arrFlipObject) {
        if (!part) continue;
        engine::Vector3 e = part->transform()->localEulerAngles();
        // Only the y angle changes: half a turn about it mirrors the part, while its own x and z
        // tilt is kept.
        part->transform()->setLocalEulerAngles({e.x, isFacingRight ? 0.0f : 180.0f, e.z});
    }
}

}  // namespace Pelican::VintorSoccer
