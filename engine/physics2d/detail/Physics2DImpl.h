#pragma once

// The world behind Physics2D: its Box2D world, its lists and its contact bookkeeping, shared by the
// Physics2D sources only.

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "engine/core/Assert.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Joint2D.h"
#include "engine/physics2d/JointBreakReceiver2D.h"
#include "engine/physics2d/Layers.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PhysicsMaterial2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics2d/detail/Box2DConvert.h"
#include "engine/physics2d/detail/PairKey.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace physics2d_detail {

inline constexpr int kCategoryBits = 16;
inline constexpr float kPoseEpsilon = 1e-5f;
inline constexpr float kAngleEpsilon = 1e-3f;
// How far a continuous body moves in one step before it is swept against other moving bodies as well.
inline constexpr float kBulletStep = 0.02f;

inline Collider2D* ColliderOf(const b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

// The key of two touching colliders, the lower id first.
inline PairKey MakeKey(const Collider2D* x, const Collider2D* y, bool trigger) {
    int ix = x->GetInstanceID(), iy = y->GetInstanceID();
    return ix < iy ? PairKey{ix, iy, trigger} : PairKey{iy, ix, trigger};
}

struct ContactSnapshot {
    Vector2 normal;  // from a towards b
    std::vector<Vector2> points;
    std::vector<float> separations;
    Vector2 velocityA, velocityB;
};

// Invariant: a pair in the table refers to two colliders that are still in the world, so the raw pointers are
// valid while the pair exists. Removing a collider erases its pairs.
struct PairState {
    Collider2D* a = nullptr;
    Collider2D* b = nullptr;
    int touching = 0;        // touching shape pairs
    bool delivered = false;  // the enter hooks were sent
    bool exiting = false;    // the exit hooks are being sent
    bool hasSnapshot = false;
    ContactSnapshot snapshot;  // at the moment of impact, for the enter hooks
};

enum class HookKind { Enter, Stay, Exit };

}  // namespace physics2d_detail

using b2conv::FromB2;
using b2conv::ToB2;
using namespace physics2d_detail;

struct Physics2D::Impl : public b2ContactListener, public b2ContactFilter, public b2DestructionListener {
    Physics2D* owner = nullptr;
    b2World world{b2Vec2(0.0f, -9.81f)};
    b2Body* anchor = nullptr;

    // What takes part in the world, in the order it joined. Raw pointers: a component leaves its list in
    // OnDisable (or its destructor), before its memory goes, and handles would already read empty for a
    // component that is being destroyed.
    std::vector<Rigidbody2D*> bodies;
    std::vector<Collider2D*> colliders;
    std::vector<Joint2D*> joints;
    // Each pair's key is also kept by both its colliders (Collider2D::pairKeys_), so the pairs of one
    // collider are found without a walk over every pair.
    std::map<PairKey, PairState> pairs;
    std::set<std::pair<int, int>> ignoredPairs;

    std::array<uint32_t, Layers::kCount> layerMatrix{};  // bit n of entry m: layers m and n collide
    std::array<int, Layers::kCount> layerBit{};
    int bitsUsed = 0;
    bool filtersDirty = false;

    bool dispatching = false;
    std::vector<b2Fixture*> deadFixtures;
    std::vector<b2Body*> deadBodies;
    std::vector<Ref<Rigidbody2D>> remass;

    Impl() {
        layerMatrix.fill(0xFFFFFFFFu);
        layerBit.fill(-1);
        world.SetContactListener(this);
        world.SetContactFilter(this);
        world.SetDestructionListener(this);
    }

    // ---------------------------------------------------------------- layers and filters

    int BitFor(int layer) {
        if (layer < 0 || layer >= Layers::kCount) layer = 0;
        int& bit = layerBit[static_cast<size_t>(layer)];
        if (bit >= 0) return bit;
        if (bitsUsed < kCategoryBits) {
            bit = bitsUsed++;
        } else {
            bit = kCategoryBits - 1;
            Log::Error("Physics2D: more than 16 layers take part in 2D physics; layer " +
                       std::to_string(layer) + " shares the contact settings of the last mapped layer.");
        }
        filtersDirty = true;
        return bit;
    }

    b2Filter FilterFor(int layer) {
        if (layer < 0 || layer >= Layers::kCount) layer = 0;
        b2Filter f;
        f.categoryBits = static_cast<uint16>(1u << BitFor(layer));
        uint32_t mask = 0;
        for (int m = 0; m < Layers::kCount; ++m) {
            int bit = layerBit[static_cast<size_t>(m)];
            if (bit < 0) continue;
            if ((layerMatrix[static_cast<size_t>(layer)] >> m) & 1u) mask |= 1u << bit;
        }
        f.maskBits = static_cast<uint16>(mask);
        return f;
    }

    void RefilterAll() {
        filtersDirty = false;
        for (Collider2D* c : colliders) {
            b2Filter f = FilterFor(c->builtLayer_);
            for (b2Fixture* fx : c->fixtures_) fx->SetFilterData(f);
        }
        filtersDirty = false;
    }

    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override;

    // ---------------------------------------------------------------- contacts

    static void Snapshot(b2Contact* contact, bool flip, ContactSnapshot& out);

    void BeginContact(b2Contact* contact) override;

    void EndContact(b2Contact* contact) override;

    // Current contact points between the two colliders, normal from a towards b.
    static void CurrentContacts(const Collider2D* a, const Collider2D* b, ContactSnapshot& out);

    static Vector2 VelocityOf(const Collider2D* c);

    static void AddRecipients(SceneObject* obj, std::vector<Ref<Component>>& out);

    static std::vector<Ref<Component>> RecipientsOf(const Collider2D* c);

    static Collision2D MakeCollision(Collider2D* self, Collider2D* other, const ContactSnapshot& data,
                                     bool selfIsA);

    // Sends one hook to both sides of a pair. Stops as soon as a hook removed either collider from the world.
    void Deliver(const PairKey& key, HookKind kind, const ContactSnapshot& data);

    void SendExit(const PairKey& key);

    void DispatchContacts();

    // Sends the exit hooks of every pair of a collider that leaves the world and forgets them.
    void ExitPairsOf(const Collider2D& c, bool sendHooks);
    // Finds or starts the pair of two touching colliders; `low` has the lower id.
    PairState& AddPair(const PairKey& key, Collider2D* low, Collider2D* high);
    void ErasePair(const PairKey& key);

    // A collider rebuilt in place keeps its pairs; they end unless the new shapes touch again in the next
    // step.
    void OrphanPairsOf(const Collider2D& c);

    // ---------------------------------------------------------------- destruction

    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture*) override {}

    void KillFixture(b2Fixture* f);

    void KillBody(b2Body* b);

    void FlushDeferred();

    // Nearest body in the world on the object or a parent.
    static Rigidbody2D* NearestBody(const SceneObject* obj) {
        for (const SceneObject* o = obj; o; o = o->parentObject()) {
            for (auto& c : o->components()) {
                if (!c->IsAlive()) continue;
                if (auto* rb = dynamic_cast<Rigidbody2D*>(c.get()))
                    if (rb->body_) return rb;
            }
        }
        return nullptr;
    }

    bool Registered(const Collider2D* c) const {
        return std::find(colliders.begin(), colliders.end(), c) != colliders.end();
    }

    template <typename T>
    static void Erase(std::vector<T*>& list, const T* item) {
        list.erase(std::remove(list.begin(), list.end(), item), list.end());
    }
};

}  // namespace engine
