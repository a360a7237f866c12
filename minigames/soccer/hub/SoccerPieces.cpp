#include "minigames/soccer/hub/SoccerPieces.h"

#include "core/kits/SimplePool.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/PhysicsMaterial2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "minigames/soccer/hub/Baller_BallVisual.h"
#include "minigames/soccer/hub/FxController.h"

namespace SoccerPieces {

engine::SpriteRenderer* Draw(engine::SceneObject* o, const std::string& sprite, int order,
                             engine::Vector2 size, engine::Color color) {
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    r->sprite = engine::SpriteLibrary::Of(o->engine()).Get(sprite);
    r->sortingOrder = order;
    r->color = color;
    if (size.x > 0.0f) o->transform()->setLocalScale({size.x, size.y, 1.0f});
    return r;
}

engine::SceneObject* Child(engine::SceneObject* parent, const std::string& name, engine::Vector3 local) {
    engine::SceneObject* o = parent->engine().CreateObject(name, parent->transform());
    o->transform()->setLocalPosition(local);
    return o;
}

void Puff(engine::Engine& engine, engine::Transform* parent, engine::Vector3 at, engine::Color color,
          float size, float seconds) {
    if (!engine.templates().Has(kPuffTemplate))
        engine.templates().Register(kPuffTemplate, [](engine::Engine& e, engine::Transform* under) {
            engine::SceneObject* o = e.CreateObject("FxPuff", under);
            Draw(o, "Soccer_Fx_Round", 40, {1, 1}, engine::Color::white());
            o->AddComponent<Pelican::VintorSoccer::FxController>();
            return o;
        });
    // The puff comes from its pool and goes back to it once its time is up.
    engine::SceneObject* fx = SimplePool::Spawn(kPuffTemplate, at, engine::Quaternion::identity(), false);
    if (!fx) return;
    if (parent) fx->transform()->SetParent(parent, false);
    fx->transform()->setPosition(at);
    fx->transform()->setLocalScale({size, size, 1.0f});
    if (auto* look = fx->GetComponent<engine::SpriteRenderer>()) look->color = color;
    if (auto* timer = fx->GetComponent<Pelican::VintorSoccer::FxController>())
        timer->timeDelayDespawn = seconds;
    fx->SetActive(true);
}

BallBody AddBallBody(engine::SceneObject* ball, const std::shared_ptr<engine::PhysicsMaterial2D>& material) {
    BallBody parts;
    parts.body = ball->AddComponent<engine::Rigidbody2D>();
    parts.body->setUseAutoMass(false);
    parts.body->setMass(1.0f);
    parts.body->setCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
    parts.body->setAngularDrag(0.6f);
    parts.circle = ball->AddComponent<engine::CircleCollider2D>();
    parts.circle->setRadius(0.22f);
    parts.circle->setSharedMaterial(material);
    parts.look = ball->AddComponent<Pelican::VintorSoccer::Baller_BallVisual>();
    parts.look->isUi = false;
    parts.look->ballVisual = Draw(Child(ball, "Look", {0, 0, 0}), "ball_0", 20, {0.44f, 0.44f});
    return parts;
}

}  // namespace SoccerPieces
