#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"

namespace engine {
class CircleCollider2D;
class Engine;
class PhysicsMaterial2D;
class Rigidbody2D;
class SceneObject;
class SpriteRenderer;
class Transform;
}  // namespace engine
namespace Pelican::VintorSoccer {
class Baller_BallVisual;
}

// What the soccer campaign's levels and the PvP match are both built from: sprite pieces sized by their
// object's scale, children at a local point, round bursts and the ball's body and look.
namespace SoccerPieces {

// A sprite renderer on `o` drawing the named sprite tinted `color` at `order`. Placeholder sprites are one
// unit square: a `size` whose x is above zero becomes the object's scale.
engine::SpriteRenderer* Draw(engine::SceneObject* o, const std::string& sprite, int order,
                             engine::Vector2 size = {0, 0}, engine::Color color = engine::Color::white());
// A child of `parent` named `name` at `local`.
engine::SceneObject* Child(engine::SceneObject* parent, const std::string& name, engine::Vector3 local);
// The pooled round burst's template.
inline constexpr const char* kPuffTemplate = "Soccer/FxPuff";
// A round burst of `size` tinted `color` at `at` under `parent`, from its pool and back to it after
// `seconds`.
void Puff(engine::Engine& engine, engine::Transform* parent, engine::Vector3 at, engine::Color color,
          float size, float seconds);

// The pooled dot of a kicker's dotted flight arc.
inline constexpr const char* kTrajectoryDotTemplate = "Soccer/TrajectoryDot";
void RegisterTrajectoryDot(engine::Engine& engine);
// Appends `count` pieces of the pooled template `prefab` to `into`, switched off at `at`. They stay under
// the pool's storage, outside the level that uses them, so that they outlive its unloading and go back to
// the pool whole.
void TakePieces(const std::string& prefab, int count, engine::Vector3 at,
                std::vector<engine::Ref<engine::SceneObject>>& into);
// Hands every piece that still exists back to its pool and forgets them all.
void ReturnPieces(std::vector<engine::Ref<engine::SceneObject>>& pieces);

// The body and look every ball has: a dynamic body of mass one with continuous collisions and a little
// angular drag, a circle of radius 0.22 with the given material, and its skin drawn on a "Look" child.
struct BallBody {
    engine::Rigidbody2D* body = nullptr;
    engine::CircleCollider2D* circle = nullptr;
    Pelican::VintorSoccer::Baller_BallVisual* look = nullptr;
};
// The ball's seven trails, one child each in `TypeTrail` order, all off; `look` keeps them.
void AddTrails(Pelican::VintorSoccer::Baller_BallVisual* look, engine::SceneObject* ball);
BallBody AddBallBody(engine::SceneObject* ball, const std::shared_ptr<engine::PhysicsMaterial2D>& material);

}  // namespace SoccerPieces
