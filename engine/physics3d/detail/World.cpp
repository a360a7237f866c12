/*
 * Simulates rigid bodies with attached or static colliders and answers ray, sphere and capsule
 * queries against their current placement. Step integrates forces into velocities and poses,
 * places the enabled colliders in world space, finds touching pairs, solves them, and compares
 * them with the previous step's pairs to produce enter, stay and exit events. The solver works on
 * velocities after positions have moved, so its corrections to velocity show up as motion in the
 * next step. State lives in Impl's id-ordered maps, which the queries read directly. Removals
 * requested from the contact listener wait until the step's events have been delivered.
 */
#include "engine/physics3d/detail/World.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/physics3d/detail/ShapeGeometry.h"

namespace engine::physics3d {
namespace {

constexpr float kContactOffset = 0.01f;  // solid shapes closer than this count as touching
constexpr float kSlop = 0.005f;          // penetration left alone, keeps resting contacts steady
constexpr float kCorrection = 0.8f;      // share of the remaining penetration removed per step
// Contacts that share a body disturb each other's solution, so the whole list is swept several
// times to let stacked bodies settle on a common answer.
constexpr int kVelocityIterations = 8;
// Torques act as on a solid sphere of radius 0.5: I = 0.4 m r^2.
constexpr float kInertiaPerMass = 0.4f * 0.25f;
// CreateBody rejects a non-positive mass, but GetBody hands out a writable state, so divisions by
// mass clamp to this floor to avoid dividing by zero.
constexpr float kMinMass = 1e-7f;

// Public state plus the input gathered between steps. Integrate consumes and clears the
// accumulators and move requests; kinematicVelocity outlives it because Detect needs it for
// contacts in the same step.
struct BodyRec {
    Rigidbody state;
    Vector3 force, acceleration, impulse, velocityChange;
    Vector3 torque, angularAcceleration, angularImpulse, angularVelocityChange;
    bool hasMovePosition = false, hasMoveRotation = false;
    Vector3 movePosition;
    Quaternion moveRotation;
    Vector3 kinematicVelocity;
};

struct ColliderRec {
    Collider data;
    // Set once a removal is queued during event dispatch, so that repeated requests queue the id
    // only once.
    bool pendingRemoval = false;
};

// What is remembered of a touching pair from one step to the next. The stored event lets an exit
// be reported even after one of the colliders has been erased.
struct PairState {
    bool trigger = false;
    ContactEvent last;
};

using PairKey = std::pair<ColliderId, ColliderId>;

// Maps any layer outside 0..31 to 0, which keeps array indexing and bit shifts in range even when
// a collider's layer was changed after creation.
int ValidLayer(int layer) {
    return layer >= 0 && layer < 32 ? layer : 0;
}

Vector3 MaskAxes(Vector3 v, std::uint32_t constraints, std::uint32_t xBit, std::uint32_t yBit,
                 std::uint32_t zBit) {
    if (constraints & xBit) v.x = 0.0f;
    if (constraints & yBit) v.y = 0.0f;
    if (constraints & zBit) v.z = 0.0f;
    return v;
}
Vector3 MaskPosition(Vector3 v, std::uint32_t c) {
    return MaskAxes(v, c, kFreezePositionX, kFreezePositionY, kFreezePositionZ);
}
Vector3 MaskRotation(Vector3 v, std::uint32_t c) {
    return MaskAxes(v, c, kFreezeRotationX, kFreezeRotationY, kFreezeRotationZ);
}

bool IsFiniteMotion(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// One collider taking part in a step or a query.
struct Entry {
    ColliderId id = kNoCollider;
    const Collider* collider = nullptr;
    // Null for a static collider. It points into the bodies map, whose nodes stay put on
    // insertion, so it holds until that body is erased.
    BodyRec* body = nullptr;
    ShapeGeometry shape;
    bool dynamic() const { return body != nullptr && !body->state.isKinematic; }
};

// One solid contact as the solver sees it. An unmoving side has a null body and zero inverse mass,
// so impulses leave it alone while its velocity still counts in the relative motion.
struct SolverContact {
    BodyRec* a = nullptr;  // dynamic bodies only; null for the unmoving side
    BodyRec* b = nullptr;
    Vector3 velA, velB;  // velocities of an unmoving side (kinematic velocity or zero)
    Vector3 normal, t1, t2, point;
    float separation = 0.0f;
    float invA = 0.0f, invB = 0.0f;
    float friction = 0.0f;
    float bounciness = 0.0f;
    float targetNormalVelocity = 0.0f;
    // Impulses summed over the iterations along the normal and both tangents. Clamping these
    // totals, not the single increments, lets a later sweep take back part of an earlier push.
    float jn = 0.0f, jt1 = 0.0f, jt2 = 0.0f;
};

}  // namespace

struct World::Impl {
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    float bounceThreshold = 1.0f;
    std::map<BodyId, BodyRec> bodies;
    std::map<ColliderId, ColliderRec> colliders;
    BodyId nextBody = 1;
    ColliderId nextCollider = 1;
    std::array<std::uint32_t, 32> layerMasks;
    // Pairs found by the latest step, keyed with the smaller collider id first so that a pair has
    // the same key in each step.
    std::map<PairKey, PairState> touching;
    ContactListener listener;
    bool stepping = false;
    bool dispatching = false;
    std::vector<ColliderId> pendingColliderRemovals;
    std::vector<BodyId> pendingBodyRemovals;

    Impl() { layerMasks.fill(kAllLayers); }

    // Reads only the row of layer a, which is enough because IgnoreLayerCollision writes both rows
    // and keeps the table symmetric.
    bool LayersCollide(int a, int b) const { return (layerMasks[ValidLayer(a)] >> ValidLayer(b)) & 1u; }

    BodyRec* FindBody(BodyId id) {
        auto it = bodies.find(id);
        return it == bodies.end() ? nullptr : &it->second;
    }

    // Frame of a collider in world space.
    void Frame(const Collider& c, const BodyRec* body, Vector3& pos, Quaternion& rot) const {
        // The collider's own frame is local to the body: an unrotated body at (5,0,0) with a
        // collider at (0,1,0) gives (5,1,0).
        if (body) {
            pos = body->state.position + body->state.rotation * c.position;
            rot = body->state.rotation * c.rotation;
        } else {
            pos = c.position;
            rot = c.rotation;
        }
    }

    Entry MakeEntry(ColliderId id, const Collider& c) {
        Entry e;
        e.id = id;
        e.collider = &c;
        // An id that no longer matches a body yields null, and the collider is then placed and
        // treated as static.
        e.body = c.body != kNoBody ? FindBody(c.body) : nullptr;
        Vector3 pos;
        Quaternion rot;
        Frame(c, e.body, pos, rot);
        e.shape = ShapeGeometry::FromCollider(c, pos, rot);
        return e;
    }

    // The result is in ascending id order and points into the maps, so nothing may be erased while
    // the entries are in use.
    std::vector<Entry> EnabledEntries() {
        std::vector<Entry> out;
        out.reserve(colliders.size());
        for (auto& [id, rec] : colliders) {
            if (rec.data.enabled) out.push_back(MakeEntry(id, rec.data));
        }
        return out;
    }

    void DoRemoveCollider(ColliderId id) { colliders.erase(id); }

    // Colliders outlive their body: each one is frozen at its present world frame and becomes
    // static. The frame has to be written back before the body is erased, since it is computed
    // from the body's pose. An unknown id does nothing, so an id queued twice is harmless.
    void DoRemoveBody(BodyId id) {
        auto it = bodies.find(id);
        if (it == bodies.end()) return;
        for (auto& [cid, rec] : colliders) {
            if (rec.data.body != id) continue;
            Vector3 pos;
            Quaternion rot;
            Frame(rec.data, &it->second, pos, rot);
            rec.data.position = pos;
            rec.data.rotation = rot;
            rec.data.body = kNoBody;
        }
        bodies.erase(it);
    }

    void Integrate(float dt);
    void Solve(std::vector<SolverContact>& contacts, float dt) const;
    std::vector<ContactEvent> Detect(float dt);
};

void World::Impl::Integrate(float dt) {
    for (auto& [id, rec] : bodies) {
        Rigidbody& s = rec.state;
        if (s.isKinematic) {
            Vector3 target = rec.hasMovePosition ? rec.movePosition : s.position;
            // Speed implied by the requested move: 0.1 units in a step of 0.02 gives 5 units per
            // second, which contacts use to push or carry dynamic bodies. Without a request the
            // target is the current position and the speed is zero.
            rec.kinematicVelocity = (target - s.position) / dt;
            s.position = target;
            if (rec.hasMoveRotation) s.rotation = rec.moveRotation.normalized();
        } else {
            // For a dynamic body the move is a jump that adds no velocity; the velocity integrated
            // below still moves it on from the new place.
            if (rec.hasMovePosition) s.position = rec.movePosition;
            if (rec.hasMoveRotation) s.rotation = rec.moveRotation.normalized();
            float invMass = 1.0f / std::max(s.mass, kMinMass);
            float invInertia = invMass / kInertiaPerMass;
            Vector3 accel = rec.force * invMass + rec.acceleration + (s.useGravity ? gravity : Vector3{});
            // Forces and accelerations scale with dt, impulses and velocity changes do not. With
            // mass 2 and dt 0.02, an input of 10 adds 0.1 as force, 0.2 as acceleration, 5 as
            // impulse and 10 as velocity change.
            s.velocity += rec.velocityChange + rec.impulse * invMass + accel * dt;
            // The clamp keeps strong drag from reversing the motion: drag 60 at dt 0.02 would give
            // a factor of -0.2, and gives 0 instead.
            s.velocity *= Mathf::Clamp01(1.0f - s.drag * dt);
            s.velocity = MaskPosition(s.velocity, s.constraints);
            Vector3 angAccel = rec.torque * invInertia + rec.angularAcceleration;
            s.angularVelocity += rec.angularVelocityChange + rec.angularImpulse * invInertia + angAccel * dt;
            s.angularVelocity *= Mathf::Clamp01(1.0f - s.angularDrag * dt);
            s.angularVelocity =
                Vector3::ClampMagnitude(s.angularVelocity, std::max(0.0f, s.maxAngularVelocity));
            s.angularVelocity = MaskRotation(s.angularVelocity, s.constraints);
            // Caught before the pose is advanced, because a NaN or infinite velocity would
            // otherwise spread into the position and, through contacts, into other bodies.
            if (!IsFiniteMotion(s.velocity) || !IsFiniteMotion(s.angularVelocity)) {
                Log::Warning("physics3d: body " + std::to_string(id) + " got a non-finite velocity; stopped");
                s.velocity = s.angularVelocity = Vector3{};
            }
            s.position += s.velocity * dt;
            const Vector3& w = s.angularVelocity;
            if (w.sqrMagnitude() > 0.0f) {
                // First-order rotation update, q + 0.5 * dt * (w * q), with w in world axes
                // because it multiplies from the left. The sum is no longer of unit length, hence
                // the normalization.
                Quaternion spin = Quaternion{w.x, w.y, w.z, 0.0f} * s.rotation;
                float h = 0.5f * dt;
                s.rotation = Quaternion{s.rotation.x + spin.x * h, s.rotation.y + spin.y * h,
                                        s.rotation.z + spin.z * h, s.rotation.w + spin.w * h}
                                 .normalized();
            }
            rec.kinematicVelocity = Vector3{};
        }
        // Cleared for kinematic bodies too, so input gathered before a body was switched to
        // kinematic does not come back later.
        rec.force = rec.acceleration = rec.impulse = rec.velocityChange = Vector3{};
        rec.torque = rec.angularAcceleration = rec.angularImpulse = rec.angularVelocityChange = Vector3{};
        rec.hasMovePosition = rec.hasMoveRotation = false;
    }
}

// Solves contacts by repeated impulses on linear velocity, then pushes overlapping bodies apart.
// Angular velocity is never changed here, so contacts do not make bodies spin.
void World::Impl::Solve(std::vector<SolverContact>& contacts, float dt) const {
    auto velocityOf = [](const BodyRec* body, Vector3 fixed) { return body ? body->state.velocity : fixed; };
    // Targets are fixed for all contacts before any impulse is applied, so the bounce is based on
    // the incoming speed and not on one already altered by the solver.
    for (SolverContact& c : contacts) {
        Vector3 rel = velocityOf(c.a, c.velA) - velocityOf(c.b, c.velB);
        float vn = Vector3::Dot(rel, c.normal);
        if (c.separation > 0.0f) {
            // Not touching yet: only stop the approach that would close the gap within this step.
            c.targetNormalVelocity = -c.separation / dt;
        } else {
            // With threshold 1 and bounciness 0.5, an approach at -5 aims for +2.5, while one at
            // -0.8 aims for 0, so slow contacts come to rest instead of jittering.
            c.targetNormalVelocity = vn < -bounceThreshold ? -c.bounciness * vn : 0.0f;
        }
    }
    auto apply = [](SolverContact& c, Vector3 impulse) {
        // Masking here as well keeps contacts from bringing back motion along axes that Integrate
        // has frozen.
        if (c.a) c.a->state.velocity += MaskPosition(impulse * c.invA, c.a->state.constraints);
        if (c.b) c.b->state.velocity -= MaskPosition(impulse * c.invB, c.b->state.constraints);
    };
    for (int iter = 0; iter < kVelocityIterations; ++iter) {
        for (SolverContact& c : contacts) {
            float invSum = c.invA + c.invB;
            Vector3 rel = velocityOf(c.a, c.velA) - velocityOf(c.b, c.velB);
            float vn = Vector3::Dot(rel, c.normal);
            // The total may not go below zero, so a contact pushes but never pulls. With
            // separation 0.004 and dt 0.02 the target is -0.2: an approach at -0.1 gets no
            // impulse, one at -1 is slowed to -0.2.
            float newJn = std::max(0.0f, c.jn + (c.targetNormalVelocity - vn) / invSum);
            float djn = newJn - c.jn;
            c.jn = newJn;
            apply(c, c.normal * djn);

            // The friction limit follows the current normal impulse: friction 0.5 with jn 10
            // allows at most 5 along each tangent. The relative velocity is read again because the
            // normal impulse has just changed it.
            float maxFriction = c.friction * c.jn;
            rel = velocityOf(c.a, c.velA) - velocityOf(c.b, c.velB);
            float newJt1 = Mathf::Clamp(c.jt1 - Vector3::Dot(rel, c.t1) / invSum, -maxFriction, maxFriction);
            float newJt2 = Mathf::Clamp(c.jt2 - Vector3::Dot(rel, c.t2) / invSum, -maxFriction, maxFriction);
            apply(c, c.t1 * (newJt1 - c.jt1) + c.t2 * (newJt2 - c.jt2));
            c.jt1 = newJt1;
            c.jt2 = newJt2;
        }
    }
    for (SolverContact& c : contacts) {
        float depth = -c.separation - kSlop;
        if (depth <= 0.0f) continue;
        // The correction is split by inverse mass, so the lighter body moves more. At separation
        // -0.025 the depth is 0.02 and 0.016 is removed; with masses 1 and 3 the bodies move 0.012
        // and 0.004.
        float share = depth * kCorrection / (c.invA + c.invB);
        if (c.a) c.a->state.position += MaskPosition(c.normal * (share * c.invA), c.a->state.constraints);
        if (c.b) c.b->state.position -= MaskPosition(c.normal * (share * c.invB), c.b->state.constraints);
    }
}

// Finds touching pairs at the poses Integrate just set, solves the solid ones, and returns the
// events. Called once per step, since it replaces the touching map that the next comparison relies
// on.
std::vector<ContactEvent> World::Impl::Detect(float dt) {
    std::vector<Entry> entries = EnabledEntries();
    std::map<PairKey, PairState> now;
    std::vector<SolverContact> contacts;

    auto velocityAt = [](const Entry& e) {
        if (!e.body) return Vector3{};
        return e.body->state.isKinematic ? e.body->kinematicVelocity : e.body->state.velocity;
    };
    auto testPair = [&](const Entry& x, const Entry& y) {
        // Ordering by id gives a stable pair key and fixes the direction of the normal, from the
        // higher id towards the lower, whatever order the loop supplies.
        const Entry& a = x.id < y.id ? x : y;
        const Entry& b = x.id < y.id ? y : x;
        if (a.body && a.body == b.body) return;
        if (!LayersCollide(a.collider->layer, b.collider->layer)) return;
        bool trigger = a.collider->isTrigger || b.collider->isTrigger;
        // Solid pairs need at least one dynamic side, otherwise there is nothing to move. Trigger
        // pairs pass, so a kinematic body can still set off a static trigger.
        if (!trigger && !a.dynamic() && !b.dynamic()) return;
        float margin = trigger ? 0.0f : kContactOffset;
        if (!a.shape.AabbOverlaps(b.shape, margin)) return;
        ShapeContact sc;
        if (!ShapeGeometry::Contact(a.shape, b.shape, margin, sc)) return;
        PairState st;
        st.trigger = trigger;
        st.last.a = a.id;
        st.last.b = b.id;
        st.last.userA = a.collider->userData;
        st.last.userB = b.collider->userData;
        st.last.point = sc.point;
        st.last.normal = sc.normal;
        // Taken before Solve runs, so listeners see the impact velocity and not what is left after
        // the collision.
        st.last.relativeVelocity = velocityAt(a) - velocityAt(b);
        now[{a.id, b.id}] = st;
        if (trigger) return;
        SolverContact c;
        c.normal = sc.normal;
        c.point = sc.point;
        c.separation = sc.separation;
        if (a.dynamic()) {
            c.a = a.body;
            c.invA = 1.0f / std::max(a.body->state.mass, kMinMass);
        } else {
            c.velA = velocityAt(a);
        }
        if (b.dynamic()) {
            c.b = b.body;
            c.invB = 1.0f / std::max(b.body->state.mass, kMinMass);
        } else {
            c.velB = velocityAt(b);
        }
        c.friction = std::max(0.0f, (a.collider->friction + b.collider->friction) * 0.5f);
        c.bounciness = Mathf::Clamp01((a.collider->bounciness + b.collider->bounciness) * 0.5f);
        // The reference axis must not be parallel to the normal or the cross product vanishes, so
        // a mostly vertical normal uses the x axis instead.
        Vector3 ref = std::fabs(c.normal.y) < 0.9f ? Vector3{0, 1, 0} : Vector3{1, 0, 0};
        c.t1 = Vector3::Cross(c.normal, ref).normalized();
        c.t2 = Vector3::Cross(c.normal, c.t1);
        contacts.push_back(c);
    };

    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Static colliders are never the outer entry, so static pairs are skipped. A pair where
        // both have bodies is taken only with j above i, and a static partner is taken at any j,
        // so each pair is tested once.
        if (!entries[i].body) continue;
        for (std::size_t j = 0; j < entries.size(); ++j) {
            if (j == i || (entries[j].body && j < i)) continue;
            testPair(entries[i], entries[j]);
        }
    }
    Solve(contacts, dt);

    // Compare with the pairs of the previous step; both maps are ordered, so events come in pair order.
    std::vector<ContactEvent> events;
    auto emit = [&](const PairState& st, ContactEventType triggerType, ContactEventType collisionType) {
        ContactEvent e = st.last;
        e.type = st.trigger ? triggerType : collisionType;
        events.push_back(e);
    };
    auto oldIt = touching.begin();
    auto newIt = now.begin();
    // Merges the two ordered maps. Old pairs (1,2), (1,4) against new pairs (1,4), (2,3) give an
    // exit for (1,2), a stay for (1,4) and an enter for (2,3).
    while (oldIt != touching.end() || newIt != now.end()) {
        if (newIt == now.end() || (oldIt != touching.end() && oldIt->first < newIt->first)) {
            emit(oldIt->second, ContactEventType::TriggerExit, ContactEventType::CollisionExit);
            ++oldIt;
        } else if (oldIt == touching.end() || newIt->first < oldIt->first) {
            emit(newIt->second, ContactEventType::TriggerEnter, ContactEventType::CollisionEnter);
            ++newIt;
        } else {
            // A collider switched between solid and trigger while touching ends the old kind of
            // contact and starts the new one, so listeners always see matching enter and exit
            // types.
            if (oldIt->second.trigger != newIt->second.trigger) {
                emit(oldIt->second, ContactEventType::TriggerExit, ContactEventType::CollisionExit);
                emit(newIt->second, ContactEventType::TriggerEnter, ContactEventType::CollisionEnter);
            } else {
                emit(newIt->second, ContactEventType::TriggerStay, ContactEventType::CollisionStay);
            }
            ++oldIt;
            ++newIt;
        }
    }
    touching = std::move(now);
    return events;
}

World::World() : impl_(std::make_unique<Impl>()) {}
// Defined here because destroying impl_ needs the complete Impl type.
World::~World() = default;

void World::SetGravity(Vector3 gravity) {
    impl_->gravity = gravity;
}
Vector3 World::Gravity() const {
    return impl_->gravity;
}
void World::SetBounceThreshold(float speed) {
    impl_->bounceThreshold = std::max(0.0f, speed);
}
void World::SetContactListener(ContactListener listener) {
    impl_->listener = std::move(listener);
}

// Advances the world by dt, then reports events, then carries out queued removals. A call made
// from inside the listener is refused, as it would disturb the step still being reported.
void World::Step(float dt) {
    Impl& w = *impl_;
    if (w.stepping || w.dispatching) {
        Log::Error("physics3d: Step called while the world is stepping; ignored");
        return;
    }
    // Written as a negation so that NaN is refused too. A zero step is skipped silently, the other
    // bad values with a warning.
    if (!(dt > 0.0f) || !std::isfinite(dt)) {
        if (dt != 0.0f) Log::Warning("physics3d: Step with a bad time step; ignored");
        return;
    }
    w.stepping = true;
    w.Integrate(dt);
    std::vector<ContactEvent> events = w.Detect(dt);
    w.stepping = false;

    // While this is set, removals are queued, so ids in the events still to be delivered keep
    // resolving for the listener.
    w.dispatching = true;
    if (w.listener) {
        for (const ContactEvent& e : events) w.listener(e);
    }
    w.dispatching = false;
    // The lists are moved out, then cleared, because a moved-from vector has no specified content.
    std::vector<ColliderId> colliders = std::move(w.pendingColliderRemovals);
    std::vector<BodyId> bodies = std::move(w.pendingBodyRemovals);
    w.pendingColliderRemovals.clear();
    w.pendingBodyRemovals.clear();
    for (ColliderId id : colliders) w.DoRemoveCollider(id);
    for (BodyId id : bodies) w.DoRemoveBody(id);
}

BodyId World::CreateBody(const Rigidbody& body) {
    // Ids count upwards and are not reused after removal, so a stale id is not mistaken for a
    // newer body.
    BodyId id = impl_->nextBody++;
    BodyRec& rec = impl_->bodies[id];
    rec.state = body;
    rec.state.rotation = body.rotation.normalized();
    if (!(body.mass > 0.0f)) {
        Log::Warning("physics3d: body mass must be positive; using 1");
        rec.state.mass = 1.0f;
    }
    return id;
}

void World::RemoveBody(BodyId id) {
    if (!impl_->bodies.count(id)) {
        Log::Warning("physics3d: RemoveBody with unknown id " + std::to_string(id));
        return;
    }
    if (impl_->dispatching) {
        impl_->pendingBodyRemovals.push_back(id);
    } else {
        impl_->DoRemoveBody(id);
    }
}

// The pointer leads into the live record: writes take effect directly, and it dangles once the
// body is removed.
Rigidbody* World::GetBody(BodyId id) {
    BodyRec* rec = impl_->FindBody(id);
    return rec ? &rec->state : nullptr;
}

const Rigidbody* World::GetBody(BodyId id) const {
    return const_cast<World*>(this)->GetBody(id);
}

// Sums the input per mode until the next step; nothing moves yet. Integrate turns the sums into
// velocity, so several calls before a step add up.
void World::AddForce(BodyId id, Vector3 force, ForceMode mode) {
    BodyRec* rec = impl_->FindBody(id);
    if (!rec) {
        Log::Warning("physics3d: AddForce on unknown body " + std::to_string(id));
        return;
    }
    if (rec->state.isKinematic) return;
    switch (mode) {
        case ForceMode::Force:
            rec->force += force;
            break;
        case ForceMode::Acceleration:
            rec->acceleration += force;
            break;
        case ForceMode::Impulse:
            rec->impulse += force;
            break;
        case ForceMode::VelocityChange:
            rec->velocityChange += force;
            break;
    }
}

void World::AddTorque(BodyId id, Vector3 torque, ForceMode mode) {
    BodyRec* rec = impl_->FindBody(id);
    if (!rec) {
        Log::Warning("physics3d: AddTorque on unknown body " + std::to_string(id));
        return;
    }
    if (rec->state.isKinematic) return;
    switch (mode) {
        case ForceMode::Force:
            rec->torque += torque;
            break;
        case ForceMode::Acceleration:
            rec->angularAcceleration += torque;
            break;
        case ForceMode::Impulse:
            rec->angularImpulse += torque;
            break;
        case ForceMode::VelocityChange:
            rec->angularVelocityChange += torque;
            break;
    }
}

// Stores a request for the next step, and a later call before that step replaces it. Kinematic
// bodies derive their contact velocity from it, which writing the position directly would not
// give.
void World::MovePosition(BodyId id, Vector3 position) {
    if (BodyRec* rec = impl_->FindBody(id)) {
        rec->hasMovePosition = true;
        rec->movePosition = position;
    } else {
        Log::Warning("physics3d: MovePosition on unknown body " + std::to_string(id));
    }
}

void World::MoveRotation(BodyId id, Quaternion rotation) {
    if (BodyRec* rec = impl_->FindBody(id)) {
        rec->hasMoveRotation = true;
        rec->moveRotation = rotation;
    } else {
        Log::Warning("physics3d: MoveRotation on unknown body " + std::to_string(id));
    }
}

ColliderId World::CreateCollider(const Collider& collider) {
    ColliderId id = impl_->nextCollider++;
    ColliderRec& rec = impl_->colliders[id];
    rec.data = collider;
    if (collider.layer != ValidLayer(collider.layer)) {
        Log::Warning("physics3d: collider layer " + std::to_string(collider.layer) +
                     " out of range; using 0");
        rec.data.layer = 0;
    }
    if (collider.body != kNoBody && !impl_->bodies.count(collider.body)) {
        Log::Warning("physics3d: collider attached to unknown body " + std::to_string(collider.body) +
                     "; made static");
        rec.data.body = kNoBody;
    }
    return id;
}

void World::RemoveCollider(ColliderId id) {
    auto it = impl_->colliders.find(id);
    if (it == impl_->colliders.end()) {
        Log::Warning("physics3d: RemoveCollider with unknown id " + std::to_string(id));
        return;
    }
    if (impl_->dispatching) {
        if (!it->second.pendingRemoval) impl_->pendingColliderRemovals.push_back(id);
        it->second.pendingRemoval = true;
    } else {
        impl_->DoRemoveCollider(id);
    }
}

Collider* World::GetCollider(ColliderId id) {
    auto it = impl_->colliders.find(id);
    return it == impl_->colliders.end() ? nullptr : &it->second.data;
}

const Collider* World::GetCollider(ColliderId id) const {
    return const_cast<World*>(this)->GetCollider(id);
}

// Computed from the current pose on each call, as centre and half size. An unknown or disabled
// collider gives a default Bounds.
Bounds World::GetColliderBounds(ColliderId id) const {
    auto it = impl_->colliders.find(id);
    if (it == impl_->colliders.end() || !it->second.data.enabled) return Bounds{};
    Entry e = impl_->MakeEntry(id, it->second.data);
    return Bounds{(e.shape.aabbMin + e.shape.aabbMax) * 0.5f, (e.shape.aabbMax - e.shape.aabbMin) * 0.5f};
}

void World::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA != ValidLayer(layerA) || layerB != ValidLayer(layerB)) {
        Log::Warning("physics3d: IgnoreLayerCollision with a layer out of range");
        return;
    }
    // Called for both orders to keep the table symmetric: ignoring layers 2 and 5 clears bit 5 in
    // row 2 and bit 2 in row 5.
    auto set = [&](int x, int y) {
        if (ignore) {
            impl_->layerMasks[x] &= ~(1u << y);
        } else {
            impl_->layerMasks[x] |= 1u << y;
        }
    };
    set(layerA, layerB);
    set(layerB, layerA);
}

bool World::GetIgnoreLayerCollision(int layerA, int layerB) const {
    return !impl_->LayersCollide(layerA, layerB);
}

std::uint32_t World::LayerCollisionMask(int layer) const {
    return impl_->layerMasks[ValidLayer(layer)];
}

// Tests the colliders one by one at their present poses and returns the hits nearest first. The
// direction may have any length other than zero, and distances are in world units because it is
// normalized first.
std::vector<RaycastHit> World::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                          std::uint32_t layerMask, bool includeTriggers) const {
    std::vector<RaycastHit> hits;
    Vector3 dir = direction.normalized();
    if (dir.sqrMagnitude() == 0.0f || !IsFiniteMotion(origin)) {
        Log::Warning("physics3d: raycast with a zero direction or bad origin");
        return hits;
    }
    // The negated test also turns away a NaN distance.
    if (!(maxDistance >= 0.0f)) return hits;
    for (auto& [id, rec] : impl_->colliders) {
        const Collider& c = rec.data;
        if (!c.enabled || !((layerMask >> ValidLayer(c.layer)) & 1u) || (c.isTrigger && !includeTriggers))
            continue;
        Entry e = impl_->MakeEntry(id, c);
        RaycastHit hit;
        if (!e.shape.Raycast(origin, dir, maxDistance, hit.distance, hit.normal)) continue;
        hit.collider = id;
        hit.body = e.body ? c.body : kNoBody;
        hit.userData = c.userData;
        hit.point = origin + dir * hit.distance;
        hits.push_back(hit);
    }
    // Colliders are visited in id order and the sort is stable, so hits at equal distance come out
    // with the lower id first.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; });
    return hits;
}

bool World::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                    std::uint32_t layerMask, bool includeTriggers) const {
    // The nearest hit is known only after all candidates have been tested, so the full list is
    // built. On a miss the caller's hit is left untouched.
    std::vector<RaycastHit> hits = RaycastAll(origin, direction, maxDistance, layerMask, includeTriggers);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

// Writes the matching ids in ascending order and returns how many. It stops when the span is full,
// so a count equal to its size may mean that more colliders overlap.
int World::OverlapSphere(Vector3 center, float radius, std::span<ColliderId> out, std::uint32_t layerMask,
                         bool includeTriggers) const {
    int count = 0;
    ShapeGeometry probe = ShapeGeometry::Sphere(center, radius);
    for (auto& [id, rec] : impl_->colliders) {
        if (static_cast<std::size_t>(count) >= out.size()) break;
        const Collider& c = rec.data;
        if (!c.enabled || !((layerMask >> ValidLayer(c.layer)) & 1u) || (c.isTrigger && !includeTriggers))
            continue;
        Entry e = impl_->MakeEntry(id, c);
        ShapeContact sc;
        // The cheap box test comes first to spare the exact one. Contact accepts only distances
        // below its margin, so the tiny margin lets surfaces at distance zero count.
        if (!probe.AabbOverlaps(e.shape, 0.0f) || !ShapeGeometry::Contact(probe, e.shape, 1e-6f, sc))
            continue;
        out[count++] = id;
    }
    return count;
}

// Collects solid colliders within margin of a capsule, replacing the previous content of out. The
// capsule is passed as the first shape, so normals point from the collider towards it, and
// separation may be positive up to the margin.
void World::CapsuleContacts(Vector3 p0, Vector3 p1, float radius, float margin, std::uint32_t layerMask,
                            BodyId ignoreBody, bool includeDynamic,
                            std::vector<ShapeContactInfo>& out) const {
    out.clear();
    ShapeGeometry probe = ShapeGeometry::Capsule(p0, p1, radius);
    for (auto& [id, rec] : impl_->colliders) {
        const Collider& c = rec.data;
        if (!c.enabled || c.isTrigger || !((layerMask >> ValidLayer(c.layer)) & 1u)) continue;
        if (ignoreBody != kNoBody && c.body == ignoreBody) continue;
        Entry e = impl_->MakeEntry(id, c);
        // Without includeDynamic, static and kinematic colliders are still reported.
        if (e.dynamic() && !includeDynamic) continue;
        ShapeContact sc;
        if (!probe.AabbOverlaps(e.shape, margin) || !ShapeGeometry::Contact(probe, e.shape, margin, sc))
            continue;
        out.push_back({id, c.userData, sc.point, sc.normal, sc.separation});
    }
}

}  // namespace engine::physics3d
