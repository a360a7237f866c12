#pragma once

#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/physics2d/ContactFilter2D.h"
#include "engine/physics2d/RaycastHit2D.h"

class b2Body;
class b2World;

namespace engine {

class Collider2D;
class Engine;
class Joint2D;
class PhysicsMaterial2D;
class Rigidbody2D;
class SceneObject;

// The 2D physics world of an engine (Box2D underneath; one world unit is one metre). Created on first use
// through engine.System<Physics2D>() or Physics2D::Get(); it steps in the fixed step (0.02 s).
//
// A step: transforms moved by game code are pushed into their bodies, the world steps, bodies write their
// pose back to their transforms, joints past their break limits break, then the contact hooks run: enter when
// two colliders start touching, stay on every later step while they touch, exit when they part.
// Trigger pairs get OnTriggerEnter2D/Stay/Exit(other collider), solid pairs OnCollisionEnter2D/Stay/Exit;
// every component of each collider's object receives them, and so do the components of the object that holds
// the collider's body when that is another object.
// A collider that leaves the world (disabled, deactivated, destroyed, or its shape rebuilt onto no body)
// while touching sends the exit hooks at once, while the collider still exists; an object destroyed inside a
// hook leaves the world after the hooks of the step have run.
class Physics2D : public EngineSystem {
public:
    static constexpr int kIgnoreRaycastLayer = 1 << 2;
    static constexpr int kDefaultRaycastLayers = ~kIgnoreRaycastLayer;
    static constexpr int kAllLayers = ~0;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    Physics2D();
    ~Physics2D() override;
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    // The world of the current engine.
    static Physics2D& Get();

    int Order() const override { return -100; }
    void FixedStep(Engine& engine, float fixedDt) override;

    // --- Settings ---
    Vector2 gravity() const;
    void setGravity(Vector2 g);
    bool queriesHitTriggers = true;
    // A ray that starts inside a collider hits it at its origin (fraction 0).
    bool queriesStartInColliders = true;
    int velocityIterations = 8;
    int positionIterations = 3;
    // The material of colliders and bodies without one (friction 0.4, bounciness 0).
    const std::shared_ptr<PhysicsMaterial2D>& defaultMaterial() const { return defaultMaterial_; }

    // --- Layers (0..31). At most 16 distinct layers can take part in contacts; more log an error. ---
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    // Bit n set: the layer collides with layer n.
    int GetLayerCollisionMask(int layer) const;
    void SetLayerCollisionMask(int layer, int mask);
    // Stops (or allows again) contacts between two particular colliders.
    void IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore = true);
    bool GetIgnoreCollision(const Collider2D* a, const Collider2D* b) const;

    // --- Queries. Masks are layer bit masks; triggers count while queriesHitTriggers is set. ---
    // The nearest hit along the ray. A zero direction or distance makes it a point query at the origin.
    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity,
                         int layerMask = kDefaultRaycastLayers) const;
    // Every hit, nearest first (one per collider).
    std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                         int layerMask = kDefaultRaycastLayers) const;
    // The nearest hits that fit into results; answers how many were written.
    int RaycastNonAlloc(Vector2 origin, Vector2 direction, std::span<RaycastHit2D> results,
                        float distance = kInfinity, int layerMask = kDefaultRaycastLayers) const;
    RaycastHit2D Linecast(Vector2 start, Vector2 end, int layerMask = kDefaultRaycastLayers) const;
    std::vector<RaycastHit2D> LinecastAll(Vector2 start, Vector2 end,
                                          int layerMask = kDefaultRaycastLayers) const;
    // A circle swept along a direction: the first collider it touches.
    RaycastHit2D CircleCast(Vector2 origin, float radius, Vector2 direction, float distance = kInfinity,
                            int layerMask = kDefaultRaycastLayers) const;

    // Overlap queries answer colliders ordered by their object's z (lowest first), then creation order.
    Collider2D* OverlapPoint(Vector2 point, int layerMask = kDefaultRaycastLayers) const;
    std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = kDefaultRaycastLayers) const;
    int OverlapPointNonAlloc(Vector2 point, std::span<Collider2D*> results,
                             int layerMask = kDefaultRaycastLayers) const;
    Collider2D* OverlapCircle(Vector2 center, float radius, int layerMask = kDefaultRaycastLayers) const;
    std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius,
                                              int layerMask = kDefaultRaycastLayers) const;
    int OverlapCircleNonAlloc(Vector2 center, float radius, std::span<Collider2D*> results,
                              int layerMask = kDefaultRaycastLayers) const;
    Collider2D* OverlapBox(Vector2 center, Vector2 size, float angleDegrees,
                           int layerMask = kDefaultRaycastLayers) const;
    std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size, float angleDegrees,
                                           int layerMask = kDefaultRaycastLayers) const;
    // Colliders overlapping the collider (itself and colliders of its own body left out).
    int OverlapCollider(const Collider2D* collider, const ContactFilter2D& filter,
                        std::span<Collider2D*> results) const;

    // The object a pointer at the world point is over: the overlapping collider with the lowest z, and among
    // equal z the one created last. Triggers count; the "Ignore Raycast" layer does not.
    SceneObject* PickAtWorldPoint(Vector2 worldPoint) const;

    // Whether the two colliders touch now (triggers included).
    bool AreTouching(const Collider2D* a, const Collider2D* b) const;
    int bodyCount() const;

private:
    friend class Rigidbody2D;
    friend class Collider2D;
    friend class Joint2D;
    struct Impl;

    // Used by the components.
    b2World& b2world();
    b2Body* anchorBody();
    void AddBody(Rigidbody2D& rb);
    void RemoveBody(Rigidbody2D& rb);
    void BodyTypeChanged(Rigidbody2D& rb);
    void AddCollider(Collider2D& c);
    void RemoveCollider(Collider2D& c, bool sendHooks = true);
    void RebuildCollider(Collider2D& c);
    void AddJoint(Joint2D& j);
    void RemoveJoint(Joint2D& j);
    void RebuildJoint(Joint2D& j);
    bool TryCreateJoint(Joint2D& j);
    void DestroyJointNow(Joint2D& j);

    std::unique_ptr<Impl> impl_;
    std::shared_ptr<PhysicsMaterial2D> defaultMaterial_;
};

}  // namespace engine
