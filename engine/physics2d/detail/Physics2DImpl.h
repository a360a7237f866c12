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
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace physics2d_detail {

inline constexpr int kCategoryBits = 16;
inline constexpr float kPoseEpsilon = 1e-5f;
inline constexpr float kAngleEpsilon = 1e-3f;

inline Collider2D* ColliderOf(const b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

// Two colliders that touch, by instance id (lower first) and kind.
struct PairKey {
    int a = 0;
    int b = 0;
    bool trigger = false;
    auto operator<=>(const PairKey&) const = default;
};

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

    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
        Collider2D* a = ColliderOf(fa);
        Collider2D* b = ColliderOf(fb);
        if (!a || !b) return false;
        if (!b2ContactFilter::ShouldCollide(fa, fb)) return false;
        if (!ignoredPairs.empty()) {
            int ia = a->GetInstanceID(), ib = b->GetInstanceID();
            if (ignoredPairs.count({std::min(ia, ib), std::max(ia, ib)})) return false;
        }
        return true;
    }

    // ---------------------------------------------------------------- contacts

    static void Snapshot(b2Contact* contact, bool flip, ContactSnapshot& out) {
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        int count = contact->GetManifold()->pointCount;
        out.normal = flip ? -FromB2(wm.normal) : FromB2(wm.normal);
        out.points.clear();
        out.separations.clear();
        for (int i = 0; i < count; ++i) {
            out.points.push_back(FromB2(wm.points[i]));
            out.separations.push_back(wm.separations[i]);
        }
        b2Body* ba = contact->GetFixtureA()->GetBody();
        b2Body* bb = contact->GetFixtureB()->GetBody();
        Vector2 va = FromB2(ba->GetLinearVelocity()), vb = FromB2(bb->GetLinearVelocity());
        out.velocityA = flip ? vb : va;
        out.velocityB = flip ? va : vb;
    }

    void BeginContact(b2Contact* contact) override {
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        Collider2D* a = ColliderOf(fa);
        Collider2D* b = ColliderOf(fb);
        if (!a || !b) return;
        PairKey key = MakeKey(a, b, fa->IsSensor() || fb->IsSensor());
        PairState& st = pairs[key];
        bool flip = a->GetInstanceID() != key.a;
        if (!st.a) {
            st.a = flip ? b : a;
            st.b = flip ? a : b;
        }
        if (++st.touching == 1 && !st.delivered && !st.hasSnapshot) {
            Snapshot(contact, flip, st.snapshot);
            st.hasSnapshot = true;
        }
    }

    void EndContact(b2Contact* contact) override {
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        Collider2D* a = ColliderOf(fa);
        Collider2D* b = ColliderOf(fb);
        if (!a || !b) return;
        auto it = pairs.find(MakeKey(a, b, fa->IsSensor() || fb->IsSensor()));
        if (it != pairs.end() && it->second.touching > 0) --it->second.touching;
    }

    // Current contact points between the two colliders, normal from a towards b.
    static void CurrentContacts(const Collider2D* a, const Collider2D* b, ContactSnapshot& out) {
        out.points.clear();
        out.separations.clear();
        out.normal = {};
        if (!a->body_) return;
        for (b2ContactEdge* e = a->body_->GetContactList(); e; e = e->next) {
            b2Contact* c = e->contact;
            if (!c->IsTouching()) continue;
            Collider2D* ca = ColliderOf(c->GetFixtureA());
            Collider2D* cb = ColliderOf(c->GetFixtureB());
            bool flip;
            if (ca == a && cb == b) {
                flip = false;
            } else if (ca == b && cb == a) {
                flip = true;
            } else {
                continue;
            }
            b2WorldManifold wm;
            c->GetWorldManifold(&wm);
            int count = c->GetManifold()->pointCount;
            if (out.points.empty()) out.normal = flip ? -FromB2(wm.normal) : FromB2(wm.normal);
            for (int i = 0; i < count; ++i) {
                out.points.push_back(FromB2(wm.points[i]));
                out.separations.push_back(wm.separations[i]);
            }
        }
    }

    static Vector2 VelocityOf(const Collider2D* c) {
        if (c->body_) return FromB2(c->body_->GetLinearVelocity());
        return {};
    }

    static void AddRecipients(SceneObject* obj, std::vector<Ref<Component>>& out) {
        if (!obj || !obj->IsAlive() || !obj->activeInHierarchy()) return;
        for (auto& c : obj->components())
            if (c->IsAlive()) out.emplace_back(c.get());
    }

    static std::vector<Ref<Component>> RecipientsOf(const Collider2D* c) {
        std::vector<Ref<Component>> out;
        AddRecipients(c->gameObject(), out);
        if (Rigidbody2D* rb = c->attachedRigidbody())
            if (rb->gameObject() != c->gameObject()) AddRecipients(rb->gameObject(), out);
        return out;
    }

    static Collision2D MakeCollision(Collider2D* self, Collider2D* other, const ContactSnapshot& data,
                                     bool selfIsA) {
        Collision2D col;
        col.collider = other;
        col.otherCollider = self;
        col.rigidbody = other->attachedRigidbody();
        col.otherRigidbody = self->attachedRigidbody();
        col.gameObject = col.rigidbody ? col.rigidbody->gameObject() : other->gameObject();
        col.transform = col.gameObject ? col.gameObject->transform() : nullptr;
        Vector2 vSelf = selfIsA ? data.velocityA : data.velocityB;
        Vector2 vOther = selfIsA ? data.velocityB : data.velocityA;
        col.relativeVelocity = vOther - vSelf;
        Vector2 normal = selfIsA ? -data.normal : data.normal;  // from the other towards self
        for (size_t i = 0; i < data.points.size(); ++i) {
            ContactPoint2D p;
            p.point = data.points[i];
            p.normal = normal;
            p.separation = data.separations[i];
            p.relativeVelocity = col.relativeVelocity;
            p.collider = other;
            p.otherCollider = self;
            p.rigidbody = col.rigidbody;
            p.otherRigidbody = col.otherRigidbody;
            col.contacts.push_back(p);
        }
        return col;
    }

    // Sends one hook to both sides of a pair. Stops as soon as a hook removed either collider from the world.
    void Deliver(const PairKey& key, HookKind kind, const ContactSnapshot& data) {
        auto live = [&]() { return pairs.count(key) > 0; };
        if (!live()) return;
        Collider2D* sides[2] = {pairs[key].a, pairs[key].b};
        for (int s = 0; s < 2; ++s) {
            if (!live()) return;
            Collider2D* self = sides[s];
            Collider2D* other = sides[1 - s];
            std::vector<Ref<Component>> recipients = RecipientsOf(self);
            if (key.trigger) {
                for (auto& r : recipients) {
                    if (!live()) return;
                    Component* comp = r.get();
                    if (!comp) continue;
                    if (kind == HookKind::Enter)
                        comp->OnTriggerEnter2D(other);
                    else if (kind == HookKind::Stay)
                        comp->OnTriggerStay2D(other);
                    else
                        comp->OnTriggerExit2D(other);
                }
            } else {
                Collision2D col = MakeCollision(self, other, data, s == 0);
                for (auto& r : recipients) {
                    if (!live()) return;
                    Component* comp = r.get();
                    if (!comp) continue;
                    if (kind == HookKind::Enter)
                        comp->OnCollisionEnter2D(col);
                    else if (kind == HookKind::Stay)
                        comp->OnCollisionStay2D(col);
                    else
                        comp->OnCollisionExit2D(col);
                }
            }
        }
    }

    void SendExit(const PairKey& key) {
        auto it = pairs.find(key);
        if (it == pairs.end()) return;
        PairState& st = it->second;
        if (st.exiting) return;
        bool send = st.delivered;
        st.exiting = true;
        st.delivered = false;
        if (send) {
            ContactSnapshot data;
            data.velocityA = VelocityOf(st.a);
            data.velocityB = VelocityOf(st.b);
            Deliver(key, HookKind::Exit, data);
        }
        pairs.erase(key);
    }

    void DispatchContacts() {
        std::vector<PairKey> keys;
        keys.reserve(pairs.size());
        for (auto& [k, st] : pairs) keys.push_back(k);
        dispatching = true;
        for (const PairKey& key : keys) {
            auto it = pairs.find(key);
            if (it == pairs.end()) continue;
            PairState& st = it->second;
            if (st.exiting) continue;
            if (st.touching <= 0) {
                SendExit(key);
                continue;
            }
            if (!st.a->IsAlive() || !st.b->IsAlive()) continue;
            if (!st.delivered) {
                st.delivered = true;
                ContactSnapshot data = st.snapshot;
                if (!st.hasSnapshot) {
                    CurrentContacts(st.a, st.b, data);
                    data.velocityA = VelocityOf(st.a);
                    data.velocityB = VelocityOf(st.b);
                }
                st.hasSnapshot = false;
                Deliver(key, HookKind::Enter, data);
            } else {
                ContactSnapshot data;
                if (!key.trigger) CurrentContacts(st.a, st.b, data);
                data.velocityA = VelocityOf(st.a);
                data.velocityB = VelocityOf(st.b);
                Deliver(key, HookKind::Stay, data);
            }
        }
        dispatching = false;
        FlushDeferred();
    }

    // Sends the exit hooks of every pair of a collider that leaves the world and forgets them.
    void ExitPairsOf(const Collider2D& c, bool sendHooks) {
        int id = c.GetInstanceID();
        std::vector<PairKey> keys;
        for (auto& [k, st] : pairs)
            if (k.a == id || k.b == id) keys.push_back(k);
        for (const PairKey& k : keys) {
            if (sendHooks) {
                SendExit(k);
            } else {
                pairs.erase(k);
            }
        }
    }

    // A collider rebuilt in place keeps its pairs; they end unless the new shapes touch again in the next
    // step.
    void OrphanPairsOf(const Collider2D& c) {
        int id = c.GetInstanceID();
        for (auto& [k, st] : pairs)
            if (k.a == id || k.b == id) st.touching = 0;
    }

    // ---------------------------------------------------------------- destruction

    void SayGoodbye(b2Joint* joint) override {
        if (auto* j = reinterpret_cast<Joint2D*>(joint->GetUserData().pointer)) {
            j->joint_ = nullptr;
            j->reactionForce_ = {};
            j->reactionTorque_ = 0;
        }
    }
    void SayGoodbye(b2Fixture*) override {}

    void KillFixture(b2Fixture* f) {
        f->GetUserData().pointer = 0;
        if (dispatching) {
            deadFixtures.push_back(f);
        } else {
            f->GetBody()->DestroyFixture(f);
        }
    }

    void KillBody(b2Body* b) {
        b->GetUserData().pointer = 0;
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->GetUserData().pointer = 0;
        if (dispatching) {
            deadBodies.push_back(b);
        } else {
            world.DestroyBody(b);
        }
    }

    void FlushDeferred() {
        if (deadFixtures.empty() && deadBodies.empty() && remass.empty()) return;
        std::vector<b2Fixture*> fixtures;
        fixtures.swap(deadFixtures);
        std::vector<b2Body*> doomed;
        doomed.swap(deadBodies);
        for (b2Fixture* f : fixtures) {
            b2Body* body = f->GetBody();
            if (std::find(doomed.begin(), doomed.end(), body) != doomed.end()) continue;
            body->DestroyFixture(f);
        }
        for (b2Body* b : doomed) world.DestroyBody(b);
        std::vector<Ref<Rigidbody2D>> again;
        again.swap(remass);
        for (auto& r : again)
            if (Rigidbody2D* rb = r.get()) rb->UpdateMass();
    }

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
