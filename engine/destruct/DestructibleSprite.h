#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/scene/Component.h"

namespace engine {

class SceneObject;

// Hears the collisions of a destructible sprite: its own while whole, each piece's once broken.
class DestructibleCollisionHandler : public Component {
public:
    // The collision as the piece (or the whole sprite) saw it, and the piece.
    Event<const Collision2D&, SceneObject*> OnCollision;

    void OnCollisionEnter2D(const Collision2D& c) override { OnCollision.Invoke(c, gameObject()); }
};

// A sprite that breaks into pieces: Break cuts its outline into `fragments` parts by straight cuts through
// the largest part, each part a child object with a polygon collider and a body whose mass is its share by
// area. The whole sprite's renderer, colliders and body are switched off. Each piece reports its
// collisions to the DestructibleCollisionHandler on the sprite (added when missing).
class DestructibleSprite : public Component {
public:
    int fragments = 6;
    float totalMass = 1.0f;  // used when the sprite has no body

    bool isBroken() const { return broken_; }
    // Answers the pieces (empty when already broken or without an outline).
    std::vector<SceneObject*> Break();
    const std::vector<SceneObject*>& pieces() const { return pieces_; }
    Event<> OnBreak;

private:
    bool broken_ = false;
    std::vector<SceneObject*> pieces_;
};

// Sent on by a piece to the handler of its destructible sprite.
class DestructiblePiece : public Component {
public:
    void OnCollisionEnter2D(const Collision2D& c) override;
};

// Breaks every destructible sprite with its centre within `radius` of the object (layers in layerMask)
// and pushes the bodies in reach away with an impulse that falls off to zero at the radius. Runs when the
// object starts, unless explodeOnStart is off.
class Explosion : public Component {
public:
    float radius = 2.0f;
    float force = 5.0f;  // impulse at the centre
    int layerMask = ~0;
    bool explodeOnStart = true;

    // Answers how many sprites broke.
    int Explode();
    void Start() override {
        if (explodeOnStart) Explode();
    }
};

}  // namespace engine
