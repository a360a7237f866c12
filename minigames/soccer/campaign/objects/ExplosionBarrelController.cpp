/*
 * Sets off a barrel and spreads the blast through circle queries around it. A strong or triggering
 * collision runs damage, push and then the explosion itself, which messages other barrels in
 * range. Those enter through Explode, registered in Awake, and repeat the same steps with a sound
 * and an extra effect. The isExploded flag is what stops the chain from running back.
 */
#include "minigames/soccer/campaign/objects/ExplosionBarrelController.h"

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/soccer/hub/SoundController.h"

using Pelican::VintorSoccer::GameSound;
using Pelican::VintorSoccer::SoundController;

namespace {

bool InMask(int mask, const engine::SceneObject* o) {
    return o && (mask & (1 << o->layer()));
}

}  // namespace

void ExplosionBarrelController::Awake() {
    RegisterMessage("Explode", [this](const engine::MessageValue&) { Explode(); });
}

void ExplosionBarrelController::OnCollisionEnter2D(const engine::Collision2D& collision) {
    // Either condition is enough: an object on a triggering layer sets it off at any speed,
    // anything else needs a relative speed of 3. With the default mask of 0 speed alone decides.
    if (!InMask(whatIsTriggered, collision.gameObject) && collision.relativeVelocity.magnitude() < 3.0f)
        return;
    CauseDamage();
    SpawnForce();
    SpawnExplosion();
}

// Unit direction from the barrel to the target: an offset of (3, 4) has length 5 and gives (0.6,
// 0.8). A target at the barrel's very centre gets a zero vector, which avoids dividing by zero and
// means no push.
engine::Vector2 ExplosionBarrelController::Away(const engine::Transform* from) const {
    engine::Vector3 d = from->position() - transform()->position();
    engine::Vector2 v{d.x, d.y};
    float m = v.magnitude();
    return m < 0.00001f ? engine::Vector2{} : v * (1.0f / m);
}

void ExplosionBarrelController::CauseDamage() {
    engine::Vector3 at = transform()->position();
    for (engine::Collider2D* c : engine::Physics2D::Get().OverlapCircleAll({at.x, at.y}, radius)) {
        engine::SceneObject* o = c ? c->gameObject() : nullptr;
        if (!InMask(whatIsDamageable, o) || o == gameObject()) continue;
        engine::Vector2 d = Away(o->transform()) * data->enemyForceApplied;
        // A collider may sit on a child object, so the messages go to the object that owns the
        // rigidbody when there is one.
        engine::SceneObject* target = c->attachedRigidbody() ? c->attachedRigidbody()->gameObject() : o;
        engine::SendMessage(target, "SetLaunchVelocity", d, engine::SendMessageOptions::DontRequireReceiver);
        engine::SendMessage(target, "Damage", 100.0f, engine::SendMessageOptions::DontRequireReceiver);
    }
}

void ExplosionBarrelController::SpawnForce() {
    engine::Vector3 at = transform()->position();
    // The push reaches 0.2 further than the damage, 1.7 against 1.5 by default, so bodies just
    // outside the harmful circle still move.
    for (engine::Collider2D* c : engine::Physics2D::Get().OverlapCircleAll({at.x, at.y}, radius + 0.2f)) {
        engine::SceneObject* o = c ? c->gameObject() : nullptr;
        engine::Rigidbody2D* body = c ? c->attachedRigidbody() : nullptr;
        if (!InMask(whatIsAddForce, o) || !body || o == gameObject()) continue;
        body->AddForce(Away(o->transform()) * data->forceApplied, engine::ForceMode2D::Impulse);
    }
}

void ExplosionBarrelController::SpawnExplosion() {
    if (!explosionObject) return;
    // Marked before the neighbours are messaged, so a barrel set off by this one finds it already
    // exploded and does not send the blast back.
    isExploded = true;
    engine::Vector3 at = transform()->position();
    for (engine::Collider2D* c : engine::Physics2D::Get().OverlapCircleAll({at.x, at.y}, radius)) {
        engine::SceneObject* o = c ? c->gameObject() : nullptr;
        if (!InMask(whatIsExplode, o) || o == gameObject()) continue;
        auto* other = o->GetComponent<ExplosionBarrelController>();
        if (other && !other->isExploded) engine::SendMessage(o, "Explode");
    }
    explosionObject(at);
    onImpact.Invoke();
}

void ExplosionBarrelController::Explode() {
    SoundController::Play(GameSound::BOOSTER_DYNAMITE);
    SpawnForce();
    CauseDamage();
    if (explosionPrefab) explosionPrefab(transform()->position());
    SpawnExplosion();
}
