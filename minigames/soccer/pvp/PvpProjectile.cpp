/*
 * Handles a pooled ball in play: each contact can give an effect, a sound and, on a bouncy
 * surface, a computed rebound. Update records the velocity that the rebound needs, and the contact
 * handler ignores hits until Start has run. Removal drops the collider from the match's registry
 * before the object returns to the pool.
 */
#include "minigames/soccer/pvp/PvpProjectile.h"

#include <algorithm>
#include <string>

#include "core/kits/SimplePool.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "minigames/soccer/hub/SoundController.h"
#include "minigames/soccer/pvp/PvpCollisionHandler.h"
#include "minigames/soccer/pvp/PvpGameplayManager.h"

using namespace Pelican::VintorSoccer;

void PvpProjectile::OnEnable() {
    // Out of the pool: a frozen ball falls again.
    if (engine::Rigidbody2D* body = rb.get()) body->setGravityScale(1.0f);
}

void PvpProjectile::Start() {
    isAwake = true;
    // A handler that is already set is kept.
    if (!collisionHandler)
        if (PvpGameplayManager* match = PvpGameplayManager::Instance())
            collisionHandler = match->CollisionHandler();
}

void PvpProjectile::Update() {
    if (engine::Rigidbody2D* body = rb.get()) {
        // Kept for Bounce, because by the time a contact is reported the body's own velocity may
        // already be changed by it.
        engine::Vector2 v = body->velocity();
        lastVelo = {v.x, v.y, 0};
    }
}

// Mirrors the direction of last about the unit normal n, then sets the speed to bounceForce,
// whatever the incoming speed. For last (3, -4), n (0, 1) and force 10, u is (0.6, -0.8), dot is
// -0.8 and the result is (6, 8). A near-zero last gives zero, and a negative force counts as 0.
engine::Vector2 PvpProjectile::Bounce(engine::Vector2 last, engine::Vector2 n, float bounceForce) {
    float len = last.magnitude();
    engine::Vector2 u = len > 0.00001f ? last * (1.0f / len) : engine::Vector2{};
    float dot = u.x * n.x + u.y * n.y;
    engine::Vector2 r{u.x - 2.0f * dot * n.x, u.y - 2.0f * dot * n.y};
    return r * std::max(bounceForce, 0.0f);
}

void PvpProjectile::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!isAwake || !collision.gameObject) return;
    engine::Log::Info(std::string("COLLIDE WITH ").append(collision.gameObject->name()));
    float s = collision.relativeVelocity.magnitude();
    engine::Vector2 at = collision.contactCount() > 0 ? collision.GetContact(0).point : engine::Vector2{};
    // Exactly 15 still gets the small effect and below 6 there is none; the sounds further down do
    // not depend on speed.
    if (s > 15.0f) {
        if (fxImpact) fxImpact({at.x, at.y, 0});
    } else if (s >= 6.0f) {
        if (fxImpactSmall) fxImpactSmall({at.x, at.y, 0});
    }
    const std::string& tag = collision.gameObject->tag();
    if (tag == data->TAG_GROUND) {
        SoundController::Play(GameSound::BALL_IMPACT_GROUND);
    } else if (tag == data->TAG_ENEMY || tag == data->TAG_PLAYER) {
        SoundController::Play(GameSound::ENEMY_IMPACT);
    } else if (tag == data->TAG_GOAL) {
        SoundController::Play(GameSound::BALL_IMPACT_GOALPOST);
        SoundController::Play(GameSound::STD_NOTGOAL);
    } else if (tag == data->TAG_WOOD) {
        SoundController::Play(GameSound::BALL_IMPACT_WOOD);
    } else if (tag == data->TAG_BALL) {
        SoundController::Play(GameSound::BALL_IMPACT_BALL);
    } else if (tag == data->TAG_BOUNCE) {
        SoundController::Play(GameSound::BALL_IMPACT_BOUNCY);
        if (engine::Rigidbody2D* body = rb.get(); body && collision.contactCount() > 0)
            body->setVelocity(
                Bounce({lastVelo.x, lastVelo.y}, collision.GetContact(0).normal, data->bounceForce));
    } else if (tag == data->TAG_FLOAT) {
        SoundController::Play(GameSound::BALL_IMPACT_BOUNCY);
    }
}

// Gravity goes off too, since a ball that was only stopped would start falling again; OnEnable
// turns it back on.
void PvpProjectile::FreezeBall() {
    if (engine::Rigidbody2D* body = rb.get()) {
        body->setGravityScale(0.0f);
        body->setVelocity({0, 0});
        body->setAngularVelocity(0.0f);
    }
}

void PvpProjectile::RemoveSelf() {
    // Unregistered first, before the pool can hand this object out again.
    if (PvpCollisionHandler* registry = collisionHandler.get()) registry->RemoveBall(collider.get());
    // Back to the pool at rest, so that its next kick starts like a new ball's.
    if (engine::Rigidbody2D* body = rb.get()) {
        body->setVelocity({0, 0});
        body->setAngularVelocity(0.0f);
    }
    SimplePool::Despawn(gameObject());
}
