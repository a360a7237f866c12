/*
 * Chooses the effect, sound and bounce for a campaign ball's hits and keeps the ball on the
 * level's list. Start registers it with LevelManagerNew in campaign mode and OnDestroy takes it
 * off again. Update records the velocity that OnCollisionEnter2D later reflects on bouncy
 * surfaces, until StopMoving ends the recording and pins the body.
 */
#include "minigames/soccer/campaign/Projectile.h"

#include <algorithm>

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "minigames/soccer/campaign/SingleLobbyManager.h"
#include "minigames/soccer/hub/SimpleLevelMenuManager.h"
#include "minigames/soccer/hub/SoundController.h"

using Pelican::VintorSoccer::GameSound;
using Pelican::VintorSoccer::LevelManagerNew;
using Pelican::VintorSoccer::SoundController;

void Projectile::Start() {
    gameManager = SimpleLevelMenuManager::Instance();
    if (gameManager && gameManager->gameMode == SimpleLevelMenuManager::kModeCampaign)
        if (LevelManagerNew* level = LevelManagerNew::Instance()) level->listProjectiles.emplace_back(this);
}

void Projectile::Update() {
    if (isStoppedByEndGame) return;
    // When a collision is reported the physics step has already changed the body's velocity, so
    // the bounce needs this earlier copy.
    if (engine::Rigidbody2D* body = rb.get()) {
        engine::Vector2 v = body->velocity();
        lastVelo = {v.x, v.y, 0.0f};
    }
}

void Projectile::OnCollisionEnter2D(const engine::Collision2D& collision) {
    SimpleLevelMenuManager* hub = gameManager.get();
    if (!hub || hub->gameMode != SimpleLevelMenuManager::kModeCampaign) return;
    float v = collision.relativeVelocity.magnitude();
    const engine::ContactPoint2D& contact = collision.GetContact(0);
    engine::Vector3 at{contact.point.x, contact.point.y, 0.0f};
    // Speeds of exactly 6 and exactly 15 both count as small impacts; anything slower shows no
    // effect.
    if (v >= 6.0f && v <= 15.0f) {
        if (fxImpactSmall) fxImpactSmall(at);
    } else if (v > 15.0f) {
        if (fxImpact) fxImpact(at);
    }
    engine::SceneObject* other = collision.collider ? collision.collider->gameObject() : collision.gameObject;
    if (!other) return;
    const std::string& tag = other->tag();
    if (tag == data->TAG_GROUND) {
        SoundController::Play(GameSound::BALL_IMPACT_GROUND);
    } else if (tag == data->TAG_ENEMY) {
        SoundController::Play(GameSound::ENEMY_IMPACT);
    } else if (tag == data->TAG_GOAL) {
        SoundController::Play(GameSound::BALL_IMPACT_GOALPOST);
    } else if (tag == data->TAG_WOOD) {
        SoundController::Play(GameSound::BALL_IMPACT_WOOD);
    } else if (tag == data->TAG_BALL) {
        SoundController::Play(GameSound::BALL_IMPACT_BALL);
    } else if (tag == data->TAG_BOUNCE) {
        SoundController::Play(GameSound::BALL_IMPACT_BOUNCY);
        if (engine::Rigidbody2D* body = rb.get()) {
            engine::Vector2 in = engine::Vector2{lastVelo.x, lastVelo.y}.normalized();
            engine::Vector2 n = contact.normal;
            // Mirrors the incoming direction about the contact normal: (3, -4) normalizes to (0.6,
            // -0.8), and a floor normal of (0, 1) turns that into (0.6, 0.8).
            engine::Vector2 out = in - n * (2.0f * engine::Vector2::Dot(in, n));
            // The exit speed is bounceForce whatever the impact speed was; a negative setting
            // becomes zero instead of reversing the bounce.
            body->setVelocity(out * std::max(data->bounceForce, 0.0f));
        }
    } else if (tag == data->TAG_FLOAT) {
        SoundController::Play(GameSound::BALL_IMPACT_BOUNCY);
    }
}

void Projectile::OnDestroy() {
    // The same pass drops references to balls that are already gone.
    if (LevelManagerNew* level = LevelManagerNew::Instance())
        std::erase_if(level->listProjectiles,
                      [this](const engine::Ref<Projectile>& p) { return !p || p.get() == this; });
}

void Projectile::StopMoving() {
    isStoppedByEndGame = true;
    if (engine::Rigidbody2D* body = rb.get()) {
        body->setVelocity({0, 0});
        body->setAngularVelocity(0.0f);
        body->setGravityScale(0.0f);
        // A static body ignores forces and hits, so other balls cannot push this one afterwards.
        body->setBodyType(engine::RigidbodyType2D::Static);
    }
}
