#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics3d/detail/Collider.h"
#include "engine/physics3d/detail/ContactEvent.h"
#include "engine/physics3d/detail/RaycastHit.h"
#include "engine/physics3d/detail/Rigidbody.h"

namespace engine::physics3d {

// A contact of a probe shape with a collider, as answered by World::CapsuleContacts.
struct ShapeContactInfo {
    ColliderId collider = kNoCollider;
    std::uint64_t userData = 0;
    Vector3 point;            // on the collider's surface
    Vector3 normal;           // unit, points from the collider towards the probe
    float separation = 0.0f;  // negative when the shapes overlap
};

// A small deterministic 3D world: rigid bodies, sphere / box / capsule colliders, triggers, layers and
// queries. Everything is kept in id order, so the same calls give bit-identical results.
//
// Pairs: only pairs where at least one collider belongs to a body are tested. A trigger pair reports
// Trigger events; a solid pair with at least one dynamic body is resolved and reports Collision events.
// Colliders on the same body never touch each other.
//
// Events: collected during Step and sent to the listener at its end, in pair order. A collider that is
// removed, disabled or moved to a non-colliding layer while touching gets its Exit event at the end of the
// next Step. Removing colliders or bodies from inside the listener is deferred until the dispatch ends.
class World {
public:
    using ContactListener = std::function<void(const ContactEvent&)>;

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    void SetGravity(Vector3 gravity);
    Vector3 Gravity() const;
    // Approach speed below which contacts do not bounce (default 1 m/s).
    void SetBounceThreshold(float speed);

    // Advances the world by dt seconds and dispatches the events of the step.
    void Step(float dt);
    void SetContactListener(ContactListener listener);

    BodyId CreateBody(const Rigidbody& body);
    // Colliders of a removed body stay in the world as static colliders at their current world pose.
    void RemoveBody(BodyId id);
    // Null for an unknown id. The pointer stays valid until the body is removed.
    Rigidbody* GetBody(BodyId id);
    const Rigidbody* GetBody(BodyId id) const;

    void AddForce(BodyId id, Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(BodyId id, Vector3 torque, ForceMode mode = ForceMode::Force);
    // Kinematic bodies: moves to the target during the next step, with the velocity that takes it there,
    // so that dynamic bodies it pushes pick that velocity up.
    void MovePosition(BodyId id, Vector3 position);
    void MoveRotation(BodyId id, Quaternion rotation);

    ColliderId CreateCollider(const Collider& collider);
    void RemoveCollider(ColliderId id);
    Collider* GetCollider(ColliderId id);
    const Collider* GetCollider(ColliderId id) const;
    // World-space bounds of an enabled collider (empty bounds for an unknown id).
    Bounds GetColliderBounds(ColliderId id) const;

    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    // Bit j is set when colliders on `layer` collide with colliders on layer j.
    std::uint32_t LayerCollisionMask(int layer) const;

    // Closest hit along the ray. Shapes that contain the origin are not hit.
    bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit,
                 float maxDistance = std::numeric_limits<float>::infinity(),
                 std::uint32_t layerMask = kAllLayers, bool includeTriggers = true) const;
    // Every hit along the ray, nearest first.
    std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction,
                                       float maxDistance = std::numeric_limits<float>::infinity(),
                                       std::uint32_t layerMask = kAllLayers,
                                       bool includeTriggers = true) const;
    // Colliders touching the sphere, in id order, at most out.size(); answers how many were written.
    int OverlapSphere(Vector3 center, float radius, std::span<ColliderId> out,
                      std::uint32_t layerMask = kAllLayers, bool includeTriggers = true) const;
    // Contacts of the capsule (segment p0-p1 swept by radius) with enabled solid colliders that are closer
    // than margin, skipping colliders of `ignoreBody` and, unless asked, colliders of dynamic bodies.
    void CapsuleContacts(Vector3 p0, Vector3 p1, float radius, float margin, std::uint32_t layerMask,
                         BodyId ignoreBody, bool includeDynamic, std::vector<ShapeContactInfo>& out) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::physics3d
