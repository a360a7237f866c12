/*
 * Builds the soccer's small scene objects in code: puffs, trajectory dots, ball trails and the
 * ball's physical body. Draw and Child are the basic steps that the other builders share. Puffs
 * and dots are registered as templates, and SimplePool hands out objects by template name.
 * TakePieces and ReturnPieces form a pair: what the first appends to a list, the second gives back
 * to the pool.
 */
#include "minigames/soccer/hub/SoccerPieces.h"

#include "core/kits/SimplePool.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/PhysicsMaterial2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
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
    // Only the width is tested: a zero or negative x leaves the object's scale alone, whatever y
    // holds.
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
    // The template is registered on first use, so callers need no set-up step.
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
    // Set after the parent, so the puff ends up at the requested place wherever the parent stands.
    fx->transform()->setPosition(at);
    fx->transform()->setLocalScale({size, size, 1.0f});
    // A pooled puff still has the colour of its last use, so colour, size and time are set on each
    // spawn, before it is switched on.
    if (auto* look = fx->GetComponent<engine::SpriteRenderer>()) look->color = color;
    if (auto* timer = fx->GetComponent<Pelican::VintorSoccer::FxController>())
        timer->timeDelayDespawn = seconds;
    fx->SetActive(true);
}

void RegisterTrajectoryDot(engine::Engine& engine) {
    // Makes repeated calls harmless: the first registration stays.
    if (engine.templates().Has(kTrajectoryDotTemplate)) return;
    engine.templates().Register(kTrajectoryDotTemplate, [](engine::Engine& e, engine::Transform* under) {
        engine::SceneObject* dot = e.CreateObject("TrajectoryDot", under);
        Draw(dot, "Soccer_Dot", 30, {1, 1}, engine::Color(1, 1, 1, 0.9f));
        return dot;
    });
}

void TakePieces(const std::string& prefab, int count, engine::Vector3 at,
                std::vector<engine::Ref<engine::SceneObject>>& into) {
    for (int i = 0; i < count; ++i) {
        engine::SceneObject* piece = SimplePool::Spawn(prefab, at, engine::Quaternion::identity(), false);
        // Stops at the first failed spawn, so the list may gain fewer than count pieces: asked for
        // 5 with the third failing, it gains 2. Pieces already in the list are kept.
        if (!piece) return;
        into.emplace_back(piece);
    }
}

// Pieces destroyed meanwhile read as null and are skipped. The list is emptied at the end, so a
// second call cannot hand the same piece back twice.
void ReturnPieces(std::vector<engine::Ref<engine::SceneObject>>& pieces) {
    // The pool queues only what is out: a piece switched off meanwhile is switched on to be handed back.
    for (auto& piece : pieces)
        if (engine::SceneObject* o = piece.get()) {
            o->SetActive(true);
            SimplePool::Despawn(o);
        }
    pieces.clear();
}

void AddTrails(Pelican::VintorSoccer::Baller_BallVisual* look, engine::SceneObject* ball) {
    // One fading streak per trail type, in the type's order; the ball's skin switches one on.
    struct Look {
        const char* name;
        engine::Color head;
        engine::Color tail;
        float width;
    };
    static const Look kTrails[] = {
        {"SMOKE_WHITE", {1, 1, 1, 0.7f}, {0.85f, 0.85f, 0.85f, 0}, 0.4f},
        {"LIGHTNING", {1, 0.95f, 0.3f, 0.9f}, {0.4f, 0.85f, 1, 0}, 0.22f},
        {"STAR", {1, 0.85f, 0.2f, 0.9f}, {1, 1, 0.6f, 0}, 0.3f},
        {"SOFT_FIRE", {1, 0.6f, 0.15f, 0.8f}, {1, 0.25f, 0.05f, 0}, 0.42f},
        {"TOON_FIRE", {1, 0.3f, 0.05f, 0.95f}, {1, 0.85f, 0.1f, 0}, 0.46f},
        {"SOFT_FIRE_BLUE", {0.3f, 0.65f, 1, 0.8f}, {0.1f, 0.25f, 1, 0}, 0.42f},
        {"SMOKE_BLACK", {0.15f, 0.15f, 0.15f, 0.75f}, {0.3f, 0.3f, 0.3f, 0}, 0.4f},
    };
    // The position in arrTrails is the trail type, so a new row must keep to the type's order; one
    // put in the middle would shift every later trail.
    for (const Look& t : kTrails) {
        engine::SceneObject* o = Child(ball, std::string("Trail_").append(t.name), {0, 0, 0});
        auto* trail = o->AddComponent<engine::TrailRenderer>();
        trail->time = 0.3f;
        trail->startWidth = t.width;
        trail->startColor = t.head;
        trail->endColor = t.tail;
        // One below the ball's 20, so the streak is drawn behind the ball.
        trail->sortingOrder = 19;
        o->SetActive(false);
        look->arrTrails.emplace_back(o);
    }
}

// Meant for a bare ball object, once: it adds its components without looking for existing ones.
BallBody AddBallBody(engine::SceneObject* ball, const std::shared_ptr<engine::PhysicsMaterial2D>& material) {
    BallBody parts;
    parts.body = ball->AddComponent<engine::Rigidbody2D>();
    // Automatic mass is turned off first, so that the fixed mass of 1 holds instead of one worked
    // out from the collider.
    parts.body->setUseAutoMass(false);
    parts.body->setMass(1.0f);
    // Continuous detection keeps a fast ball of this size from skipping through a thin collider
    // between two physics steps.
    parts.body->setCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
    parts.body->setAngularDrag(0.6f);
    parts.circle = ball->AddComponent<engine::CircleCollider2D>();
    parts.circle->setRadius(0.22f);
    parts.circle->setSharedMaterial(material);
    parts.look = ball->AddComponent<Pelican::VintorSoccer::Baller_BallVisual>();
    parts.look->isUi = false;
    // 0.44 is twice the collider's radius of 0.22, so a sprite one unit wide just covers the
    // circle. Change the two together.
    parts.look->ballVisual = Draw(Child(ball, "Look", {0, 0, 0}), "ball_0", 20, {0.44f, 0.44f});
    AddTrails(parts.look, ball);
    return parts;
}

}  // namespace SoccerPieces
