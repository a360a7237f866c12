#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/physics3d/QueryTriggerInteraction.h"
#include "engine/physics3d/RaycastHit.h"
#include "engine/physics3d/detail/World.h"

namespace engine {

class CharacterController;
class Collider3D;
class Engine;
class Rigidbody;
class SceneObject;

// The 3D physics world of an engine. Created on first use through engine.System<Physics3D>() or
// Physics3D::Get(); it steps in the fixed step (0.02 s).
//
// A step: transforms moved by game code are pushed into their bodies and colliders, the world steps, then
// bodies write their pose back to their transforms. The contact hooks run at the end of the step: enter when
// two colliders start touching, stay on later steps while they touch, exit when they part. Trigger pairs get
// OnTriggerEnter/Stay/Exit(other collider), solid pairs OnCollisionEnter/Stay/Exit; every component of each
// collider's object receives them, and so do the components of the object that holds the collider's body
// when that is another object. A collider that leaves the world (disabled, deactivated, destroyed) while
// touching sends the exit hooks at once, while it still exists; removing things inside a hook is safe.
class Physics3D : public EngineSystem {
public:
    static constexpr int kIgnoreRaycastLayer = 1 << 2;
    static constexpr int kDefaultRaycastLayers = ~kIgnoreRaycastLayer;
    static constexpr int kAllLayers = ~0;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    Physics3D();
    ~Physics3D() override;
    Physics3D(const Physics3D&) = delete;
    Physics3D& operator=(const Physics3D&) = delete;

    // The world of the current engine.
    static Physics3D& Get();

    int Order() const override { return -100; }
    void FixedStep(Engine& engine, float fixedDt) override;

    Vector3 gravity() const { return world_.Gravity(); }
    void setGravity(Vector3 g) { world_.SetGravity(g); }
    // Whether queries with QueryTriggerInteraction::UseGlobal report triggers.
    bool queriesHitTriggers = true;

    // Layers 0..31; out-of-range layers log an error.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    // Bit n set: the layer collides with layer n.
    int GetLayerCollisionMask(int layer) const;

    // Pushes transforms moved by game code into their bodies and colliders. Runs before each step and each
    // query, so a query sees the objects where game code just put them.
    void SyncTransforms();

    // The nearest hit along the ray within maxDistance. Shapes that contain the origin are not hit.
    bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                 int layerMask = kDefaultRaycastLayers,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every hit along the ray, nearest first.
    std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                                       int layerMask = kDefaultRaycastLayers,
                                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Colliders touching the sphere, in the order they joined the world.
    std::vector<Collider3D*> OverlapSphere(
        Vector3 center, float radius, int layerMask = kAllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // The object the screen point is over, seen through the main camera: the nearest collider hit by the
    // camera ray within its far plane (triggers count; the "Ignore Raycast" layer does not).
    SceneObject* PickAtScreenPoint(Engine& engine, Vector2 screenPoint);

    // The collider component behind a world collider id, or null.
    Collider3D* ColliderOf(physics3d::ColliderId id) const;
    int bodyCount() const { return static_cast<int>(bodies_.size()); }
    int colliderCount() const { return static_cast<int>(colliders_.size()); }

    // The underlying world, for tests and tools; components keep it in step.
    physics3d::World& world() { return world_; }

private:
    friend class Rigidbody;
    friend class Collider3D;
    friend class CharacterController;

    enum class HookKind { Enter, Stay, Exit };
    using PairKey = std::pair<physics3d::ColliderId, physics3d::ColliderId>;
    // Pairs whose enter hooks went out, and which sides got them (a hook may cut the enter short).
    struct PairState {
        bool trigger = false;
        bool entered[2] = {false, false};
    };

    // Used by the components.
    void AddBody(Rigidbody& rb);
    void RemoveBody(Rigidbody& rb);
    void AddCollider(Collider3D& c);
    void RemoveCollider(Collider3D& c);
    void SyncCollider(Collider3D& c);
    // A character controller made its own world collider; it takes part like any other collider.
    void AddControllerCollider(Collider3D& c, physics3d::ColliderId id);

    bool TriggersFor(QueryTriggerInteraction q) const;
    RaycastHit MakeHit(const physics3d::RaycastHit& h) const;
    Rigidbody* NearestBody(const SceneObject* object) const;
    void OnContact(const physics3d::ContactEvent& e);
    // Sends one hook to both sides of a pair; an exit goes only to the sides that got the enter.
    void Deliver(HookKind kind, PairKey key, PairState pair, Collider3D* a, Collider3D* b,
                 const physics3d::ContactEvent& e);
    void ExitPairsOf(Collider3D& c, physics3d::ColliderId id);

    physics3d::World world_;
    // What takes part in the world, in the order it joined. Raw pointers: a component leaves these lists in
    // OnDisable (or its destructor), before its memory goes.
    std::vector<Rigidbody*> bodies_;
    std::vector<Collider3D*> colliderList_;
    std::map<physics3d::ColliderId, Collider3D*> colliders_;
    std::map<PairKey, PairState> touching_;
    std::vector<physics3d::ContactEvent> stepEvents_;
};

}  // namespace engine
