/*
 * Gives level props two kinds of bounce that do not depend on each other. The platform builds a
 * single squash sequence in Start, leaves it parked at its beginning and plays it when a suitable
 * object touches it; the touch changes how it looks and leaves the other body alone. The
 * controller saves its body's velocity every Update and, on contact with a "Bounce" object, works
 * out a new velocity from that saved value.
 */
#include "minigames/soccer/campaign/objects/Bouncers.h"

#include <algorithm>

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"

namespace Pelican::VintorSoccer {

void BouncyPlatform::Start() {
    if (isInit) return;
    isInit = true;
    engine::SpriteRenderer* look = visual.get();
    if (!look) return;
    if (engine::SpriteRenderer* o = origin.get()) {
        look->transform()->setLocalScale(o->transform()->localScale());
        o->setEnabled(false);
    }
    engine::Vector3 scale = look->transform()->localScale();
    bounceTween = engine::Tween::Sequence();
    bounceTween
        .Append(engine::Tweens::DOScale(look->transform(), scale * 0.9f, 0.2f).SetEase(engine::Ease::InBack))
        .Append(engine::Tweens::DOScale(look->transform(), scale, 0.2f).SetEase(engine::Ease::OutBack));
    // The callback keeps its own handle to the sequence. With auto-kill off, a finished run
    // rewinds instead of being discarded, so the next hit can play it again from full size.
    engine::SequenceHandle seq = bounceTween;
    bounceTween.SetAutoKill(false).OnComplete([seq]() mutable { seq.Rewind(); });
    bounceTween.Rewind();
}

void BouncyPlatform::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::SceneObject* other = collision.gameObject;
    if (!other || !isBouncy || !isInit || IsSquashing()) return;
    const std::string& tag = other->tag();
    if (tag == "Projectile" || tag == "Enemy" || tag == "Wood") bounceTween.Play();
}

}  // namespace Pelican::VintorSoccer

void BounceController::Start() {
    rb = GetComponent<engine::Rigidbody2D>();
}

void BounceController::Update() {
    if (engine::Rigidbody2D* body = rb.get()) {
        engine::Vector2 v = body->velocity();
        lastVelo = {v.x, v.y, 0};
    }
}

void BounceController::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::SceneObject* other = collision.gameObject;
    if (!other || other->tag() != "Bounce") return;
    if (engine::Rigidbody2D* theirs = other->GetComponent<engine::Rigidbody2D>()) theirs->setVelocity({0, 0});
    engine::Rigidbody2D* body = rb.get();
    if (!body) return;
    // The saved velocity gives the incoming direction, since the contact may already have altered
    // the body's own. Falling straight down onto a floor, (0, -1) with normal (0, 1) has dot -1
    // and becomes (0, 1); at the default force the body leaves at (0, 5).
    engine::Vector2 in = engine::Vector2{lastVelo.x, lastVelo.y}.normalized();
    engine::Vector2 n = collision.GetContact(0).normal;
    body->setVelocity((in - n * (2.0f * engine::Vector2::Dot(in, n))) * std::max(bounceForce, 0.0f));
}
