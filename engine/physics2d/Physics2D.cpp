#include "engine/physics2d/Physics2D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "engine/core/Assert.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics2d/Box2DConvert.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Joint2D.h"
#include "engine/physics2d/JointBreakReceiver2D.h"
#include "engine/physics2d/Layers.h"
#include "engine/physics2d/PhysicsMaterial2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"

namespace engine {

using b2conv::FromB2;
using b2conv::ToB2;

namespace {

constexpr int kCategoryBits = 16;
constexpr float kPoseEpsilon = 1e-5f;
constexpr float kAngleEpsilon = 1e-3f;

Collider2D* ColliderOf(const b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

// Two colliders that touch, by instance id (lower first) and kind.
struct PairKey {
    int a = 0;
    int b = 0;
    bool trigger = false;
    auto operator<=>(const PairKey&) const = default;
};

PairKey MakeKey(const Collider2D* x, const Collider2D* y, bool trigger) {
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

}  // namespace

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

// ---------------------------------------------------------------- system

Physics2D::Physics2D()
    : impl_(std::make_unique<Impl>()), defaultMaterial_(PhysicsMaterial2D::Create(0.4f, 0.0f)) {
    impl_->owner = this;
    // Colliders under the pointer get the OnMouse* hooks: the screen point goes through the main camera onto
    // the plane z = 0. The resolver looks the world up on every call, so it never outlives it.
    if (Engine* engine = Engine::Current()) {
        EventSystem::Of(*engine).AddWorldPointerResolver([engine](Vector2 screen) -> SceneObject* {
            Physics2D* self = engine->FindSystem<Physics2D>();
            Camera* cam = Camera::main(*engine);
            if (!self || !cam) return nullptr;
            Transform* ct = cam->transform();
            Vector3 forward = ct->forward();
            float distance = std::fabs(forward.z) > 1e-6f ? -ct->position().z / forward.z : 0.0f;
            Vector3 world = cam->ScreenToWorldPoint({screen.x, screen.y, distance});
            return self->PickAtWorldPoint({world.x, world.y});
        });
    }
}

Physics2D::~Physics2D() {
    // Components that outlive the world forget their physics objects.
    for (Collider2D* c : impl_->colliders) {
        c->registered_ = false;
        c->body_ = nullptr;
        c->ownsBody_ = false;
        c->fixtures_.clear();
    }
    for (Rigidbody2D* rb : impl_->bodies) rb->body_ = nullptr;
    for (Joint2D* j : impl_->joints) {
        j->joint_ = nullptr;
        j->registered_ = false;
    }
    impl_->world.SetDestructionListener(nullptr);
    impl_->world.SetContactListener(nullptr);
}

Physics2D& Physics2D::Get() {
    Engine* e = Engine::Current();
    MG_ASSERT(e != nullptr, "Physics2D::Get needs a running engine");
    return e->System<Physics2D>();
}

b2World& Physics2D::b2world() {
    return impl_->world;
}

b2Body* Physics2D::anchorBody() {
    if (!impl_->anchor) {
        b2BodyDef def;
        def.type = b2_staticBody;
        impl_->anchor = impl_->world.CreateBody(&def);
    }
    return impl_->anchor;
}

Vector2 Physics2D::gravity() const {
    return FromB2(impl_->world.GetGravity());
}

void Physics2D::setGravity(Vector2 g) {
    impl_->world.SetGravity(ToB2(g));
    for (b2Body* b = impl_->world.GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
}

int Physics2D::bodyCount() const {
    return static_cast<int>(impl_->bodies.size());
}

// ---------------------------------------------------------------- layers

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a >= Layers::kCount || b < 0 || b >= Layers::kCount) {
        Log::Error("Physics2D.IgnoreLayerCollision: layers must be 0..31 (got " + std::to_string(a) + ", " +
                   std::to_string(b) + ").");
        return;
    }
    auto& m = impl_->layerMatrix;
    if (ignore) {
        m[static_cast<size_t>(a)] &= ~(1u << b);
        m[static_cast<size_t>(b)] &= ~(1u << a);
    } else {
        m[static_cast<size_t>(a)] |= 1u << b;
        m[static_cast<size_t>(b)] |= 1u << a;
    }
    impl_->RefilterAll();
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) const {
    if (a < 0 || a >= Layers::kCount || b < 0 || b >= Layers::kCount) return false;
    return ((impl_->layerMatrix[static_cast<size_t>(a)] >> b) & 1u) == 0;
}

int Physics2D::GetLayerCollisionMask(int layer) const {
    if (layer < 0 || layer >= Layers::kCount) return 0;
    return static_cast<int>(impl_->layerMatrix[static_cast<size_t>(layer)]);
}

void Physics2D::SetLayerCollisionMask(int layer, int mask) {
    if (layer < 0 || layer >= Layers::kCount) {
        Log::Error("Physics2D.SetLayerCollisionMask: layer " + std::to_string(layer) + " is out of range.");
        return;
    }
    for (int other = 0; other < Layers::kCount; ++other)
        IgnoreLayerCollision(layer, other, ((static_cast<unsigned>(mask) >> other) & 1u) == 0);
}

void Physics2D::IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore) {
    if (!a || !b || a == b) {
        Log::Warning("Physics2D.IgnoreCollision needs two different colliders.");
        return;
    }
    int ia = a->GetInstanceID(), ib = b->GetInstanceID();
    std::pair<int, int> key{std::min(ia, ib), std::max(ia, ib)};
    if (ignore) {
        impl_->ignoredPairs.insert(key);
    } else {
        impl_->ignoredPairs.erase(key);
    }
    // Existing contacts are looked at again in the next step.
    for (b2Fixture* f : a->fixtures_) f->Refilter();
    for (b2Fixture* f : b->fixtures_) f->Refilter();
}

bool Physics2D::GetIgnoreCollision(const Collider2D* a, const Collider2D* b) const {
    if (!a || !b) return false;
    int ia = a->GetInstanceID(), ib = b->GetInstanceID();
    return impl_->ignoredPairs.count({std::min(ia, ib), std::max(ia, ib)}) > 0;
}

bool Physics2D::AreTouching(const Collider2D* a, const Collider2D* b) const {
    if (!a || !b || a == b) return false;
    for (bool trigger : {false, true}) {
        auto it = impl_->pairs.find(MakeKey(a, b, trigger));
        if (it != impl_->pairs.end() && it->second.touching > 0 && !it->second.exiting) return true;
    }
    return false;
}

// ---------------------------------------------------------------- bodies

namespace {

b2BodyType ToB2Type(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        default:
            return b2_dynamicBody;
    }
}

}  // namespace

void Physics2D::AddBody(Rigidbody2D& rb) {
    if (rb.body_) return;
    Transform* t = rb.transform();
    b2BodyDef def;
    def.type = ToB2Type(rb.bodyType_);
    Vector3 p = t->position();
    float angle = b2conv::ZAngleDegrees(*t);
    def.position = {p.x, p.y};
    def.angle = angle * Mathf::Deg2Rad;
    def.linearVelocity = ToB2(rb.pendingVelocity_);
    def.angularVelocity = rb.pendingAngularVelocity_ * Mathf::Deg2Rad;
    def.enabled = rb.simulated_;
    def.allowSleep = rb.sleepMode_ != RigidbodySleepMode2D::NeverSleep;
    def.awake = rb.sleepMode_ != RigidbodySleepMode2D::StartAsleep;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    rb.body_ = impl_->world.CreateBody(&def);
    rb.syncedPosition_ = p;
    rb.syncedAngle_ = angle;
    rb.ApplySettings();
    impl_->bodies.push_back(&rb);

    // Colliders below that now belong to this body move onto it.
    std::vector<Collider2D*> move;
    for (Collider2D* c : impl_->colliders)
        if (Impl::NearestBody(c->gameObject()) == &rb && c->attached_.get() != &rb) move.push_back(c);
    for (Collider2D* c : move) RebuildCollider(*c);
    rb.UpdateMass();
    std::vector<Joint2D*> joints = impl_->joints;
    for (Joint2D* j : joints)
        if (!j->joint_) TryCreateJoint(*j);
}

void Physics2D::RemoveBody(Rigidbody2D& rb) {
    if (!rb.body_) return;
    for (Joint2D* j : impl_->joints) {
        if (!j->joint_) continue;
        b2Body* a = j->joint_->GetBodyA();
        b2Body* b = j->joint_->GetBodyB();
        if (a == rb.body_ || b == rb.body_) DestroyJointNow(*j);
    }
    b2Body* body = rb.body_;
    Vector2 v = FromB2(body->GetLinearVelocity());
    rb.pendingVelocity_ = v;
    rb.pendingAngularVelocity_ = body->GetAngularVelocity() * Mathf::Rad2Deg;
    rb.body_ = nullptr;
    std::vector<Collider2D*> attached;
    for (Collider2D* c : impl_->colliders)
        if (c->body_ == body) attached.push_back(c);
    for (Collider2D* c : attached) {
        if (!impl_->Registered(c)) continue;  // a hook of an earlier exit took it out
        SceneObject* o = c->gameObject();
        if (c->IsAlive() && c->enabled() && o && o->activeInHierarchy()) {
            RebuildCollider(*c);
        } else {
            RemoveCollider(*c);
        }
    }
    impl_->KillBody(body);
    Impl::Erase(impl_->bodies, &rb);
}

void Physics2D::BodyTypeChanged(Rigidbody2D& rb) {
    if (!rb.body_) return;
    rb.body_->SetType(ToB2Type(rb.bodyType_));
    rb.UpdateMass();
    rb.body_->SetAwake(true);
}

// ---------------------------------------------------------------- colliders

void Physics2D::AddCollider(Collider2D& c) {
    if (c.registered_) return;
    c.registered_ = true;
    impl_->colliders.push_back(&c);
    RebuildCollider(c);
}

void Physics2D::RemoveCollider(Collider2D& c, bool sendHooks) {
    if (!c.registered_) return;
    c.registered_ = false;
    Rigidbody2D* rb = c.attached_.get();
    // Leave the world first so that hooks see a collider that no longer takes part.
    std::vector<b2Fixture*> fixtures;
    fixtures.swap(c.fixtures_);
    for (b2Fixture* f : fixtures) f->GetUserData().pointer = 0;
    b2Body* own = c.ownsBody_ ? c.body_ : nullptr;
    c.body_ = nullptr;
    c.ownsBody_ = false;
    c.attached_.reset();
    if (own) {
        impl_->KillBody(own);
    } else {
        for (b2Fixture* f : fixtures) impl_->KillFixture(f);
    }
    if (rb) {
        if (impl_->dispatching) {
            impl_->remass.emplace_back(rb);
        } else {
            rb->UpdateMass();
        }
    }
    Impl::Erase(impl_->colliders, &c);
    // The exit hooks go out while the collider still exists.
    impl_->ExitPairsOf(c, sendHooks);
}

void Physics2D::RebuildCollider(Collider2D& c) {
    if (!c.registered_) return;
    SceneObject* obj = c.gameObject();
    if (!obj) return;
    Transform* t = obj->transform();

    // Take the old shapes down.
    Rigidbody2D* oldRb = c.attached_.get();
    impl_->OrphanPairsOf(c);
    std::vector<b2Fixture*> old;
    old.swap(c.fixtures_);
    Rigidbody2D* rb = Impl::NearestBody(obj);
    if (c.ownsBody_ && rb) {
        impl_->KillBody(c.body_);
        c.body_ = nullptr;
        c.ownsBody_ = false;
    } else {
        for (b2Fixture* f : old) impl_->KillFixture(f);
    }

    // Where the new shapes go, and the object's pose in that body's frame.
    Vector3 p = t->position();
    float angle = b2conv::ZAngleDegrees(*t);
    Vector2 relPos;
    float relAngle = 0;
    if (rb) {
        c.body_ = rb->body_;
        c.ownsBody_ = false;
        if (rb->gameObject() != obj) {
            Transform* bt = rb->transform();
            Vector3 bp = bt->position();
            float ba = b2conv::ZAngleDegrees(*bt);
            relPos = b2conv::Rotate(Vector2(p.x - bp.x, p.y - bp.y), -ba * Mathf::Deg2Rad);
            relAngle = b2conv::AngleGap(angle, ba);
        }
    } else {
        if (!c.ownsBody_ || !c.body_) {
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = {p.x, p.y};
            def.angle = angle * Mathf::Deg2Rad;
            c.body_ = impl_->world.CreateBody(&def);
            c.ownsBody_ = true;
        } else {
            c.body_->SetTransform({p.x, p.y}, angle * Mathf::Deg2Rad);
        }
        c.syncedPosition_ = p;
        c.syncedAngle_ = angle;
    }
    c.attached_ = rb;
    Vector3 ls = t->lossyScale();
    c.builtScale_ = {ls.x, ls.y};
    c.builtLocalPosition_ = relPos;
    c.builtLocalAngle_ = relAngle;
    c.builtLayer_ = obj->layer();
    const PhysicsMaterial2D* mat = c.material_             ? c.material_.get()
                                   : (rb && rb->material_) ? rb->material_.get()
                                                           : defaultMaterial_.get();
    c.builtMaterial_ = mat;
    c.builtMaterialRevision_ = mat->revision();

    std::vector<Collider2D::ShapePart> parts;
    c.BuildShapes(parts, c.builtScale_);
    float rad = relAngle * Mathf::Deg2Rad;
    auto toBody = [&](Vector2 q) { return ToB2(relPos + b2conv::Rotate(q, rad)); };

    b2FixtureDef fd;
    fd.friction = mat->friction();
    fd.restitution = mat->bounciness();
    fd.density = c.density_;
    fd.isSensor = c.isTrigger_;
    fd.filter = impl_->FilterFor(c.builtLayer_);
    fd.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    for (const auto& part : parts) {
        switch (part.kind) {
            case Collider2D::ShapePart::Kind::Circle: {
                if (part.radius <= 0.0005f || part.points.empty()) break;
                b2CircleShape shape;
                shape.m_p = toBody(part.points[0]);
                shape.m_radius = part.radius;
                fd.shape = &shape;
                c.fixtures_.push_back(c.body_->CreateFixture(&fd));
                break;
            }
            case Collider2D::ShapePart::Kind::Polygon: {
                if (part.points.size() < 3 || part.points.size() > b2_maxPolygonVertices) break;
                std::vector<b2Vec2> v;
                for (Vector2 q : part.points) v.push_back(toBody(q));
                // Reject what Box2D cannot hull: tiny or collinear outlines.
                float area2 = 0;
                for (size_t i = 0; i < v.size(); ++i) area2 += b2Cross(v[i], v[(i + 1) % v.size()]);
                if (std::fabs(area2) < 1e-5f) break;
                b2PolygonShape shape;
                shape.Set(v.data(), static_cast<int32>(v.size()));
                if (part.radius > 0) shape.m_radius = part.radius;
                fd.shape = &shape;
                c.fixtures_.push_back(c.body_->CreateFixture(&fd));
                break;
            }
            case Collider2D::ShapePart::Kind::Edge: {
                if (part.points.size() != 2) break;
                b2EdgeShape shape;
                shape.SetTwoSided(toBody(part.points[0]), toBody(part.points[1]));
                if (part.radius > 0) shape.m_radius = part.radius;
                fd.shape = &shape;
                c.fixtures_.push_back(c.body_->CreateFixture(&fd));
                break;
            }
        }
    }
    if (impl_->filtersDirty) impl_->RefilterAll();
    if (rb) {
        rb->UpdateMass();
        rb->body_->SetAwake(true);
    }
    if (oldRb && oldRb != rb && oldRb->body_) oldRb->UpdateMass();
}

// ---------------------------------------------------------------- joints

void Physics2D::AddJoint(Joint2D& j) {
    if (j.registered_) return;
    j.registered_ = true;
    impl_->joints.push_back(&j);
    TryCreateJoint(j);
}

void Physics2D::RemoveJoint(Joint2D& j) {
    if (!j.registered_) return;
    j.registered_ = false;
    DestroyJointNow(j);
    Impl::Erase(impl_->joints, &j);
}

bool Physics2D::TryCreateJoint(Joint2D& j) {
    if (j.joint_ || j.broken_ || !j.registered_) return j.joint_ != nullptr;
    Rigidbody2D* own = j.attachedRigidbody();
    if (!own || !own->body_) return false;
    b2Body* other = nullptr;
    if (j.hasConnected_) {
        Rigidbody2D* cb = j.connected_.get();
        if (!cb || !cb->body_ || cb == own) return false;
        other = cb->body_;
    } else {
        other = anchorBody();
    }
    b2Joint* made = j.CreateJoint(impl_->world, own->body_, other);
    if (made) made->GetUserData().pointer = reinterpret_cast<uintptr_t>(&j);
    j.joint_ = made;
    return made != nullptr;
}

void Physics2D::DestroyJointNow(Joint2D& j) {
    if (!j.joint_) return;
    b2Joint* dead = j.joint_;
    dead->GetUserData().pointer = 0;
    j.joint_ = nullptr;
    j.reactionForce_ = {};
    j.reactionTorque_ = 0;
    impl_->world.DestroyJoint(dead);
}

void Physics2D::RebuildJoint(Joint2D& j) {
    DestroyJointNow(j);
    TryCreateJoint(j);
}

// ---------------------------------------------------------------- the step

void Physics2D::FixedStep(Engine& engine, float dt) {
    Impl& m = *impl_;
    if (dt <= 0) return;
    // Bodies: transforms moved by game code teleport their bodies; planned moves become velocities.
    for (Rigidbody2D* rb : m.bodies) {
        b2Body* b = rb->body_;
        Transform* t = rb->transform();
        Vector3 p = t->position();
        float angle = b2conv::ZAngleDegrees(*t);
        if (std::fabs(p.x - rb->syncedPosition_.x) > kPoseEpsilon ||
            std::fabs(p.y - rb->syncedPosition_.y) > kPoseEpsilon ||
            std::fabs(b2conv::AngleGap(angle, rb->syncedAngle_)) > kAngleEpsilon) {
            b->SetTransform({p.x, p.y}, angle * Mathf::Deg2Rad);
            b->SetAwake(true);
        }
        rb->syncedPosition_ = p;
        rb->syncedAngle_ = angle;
        if (rb->hasMoveTarget_ || rb->hasRotateTarget_) {
            rb->savedVelocity_ = FromB2(b->GetLinearVelocity());
            rb->savedAngularVelocity_ = b->GetAngularVelocity();
            if (rb->hasMoveTarget_)
                b->SetLinearVelocity(ToB2((rb->moveTarget_ - FromB2(b->GetPosition())) / dt));
            if (rb->hasRotateTarget_) {
                float gap = rb->rotateTarget_ * Mathf::Deg2Rad - b->GetAngle();
                b->SetAngularVelocity(gap / dt);
            }
            b->SetAwake(true);
        }
        if (HasConstraint(rb->constraints_, RigidbodyConstraints2D::FreezePositionX) ||
            HasConstraint(rb->constraints_, RigidbodyConstraints2D::FreezePositionY)) {
            rb->frozenPosition_ = FromB2(b->GetPosition());
            b2Vec2 v = b->GetLinearVelocity();
            if (HasConstraint(rb->constraints_, RigidbodyConstraints2D::FreezePositionX)) v.x = 0;
            if (HasConstraint(rb->constraints_, RigidbodyConstraints2D::FreezePositionY)) v.y = 0;
            b->SetLinearVelocity(v);
        }
    }

    // Colliders: a new body above, a moved child, a new scale, layer or material.
    std::vector<Collider2D*> rebuild;
    for (Collider2D* c : m.colliders) {
        SceneObject* obj = c->gameObject();
        Transform* t = obj->transform();
        Rigidbody2D* rb = Impl::NearestBody(obj);
        Vector3 ls = t->lossyScale();
        bool changed = rb != c->attached_.get() || std::fabs(ls.x - c->builtScale_.x) > kPoseEpsilon ||
                       std::fabs(ls.y - c->builtScale_.y) > kPoseEpsilon;
        if (!changed && rb && rb->gameObject() != obj) {
            Vector3 p = t->position();
            Transform* bt = rb->transform();
            Vector3 bp = bt->position();
            float ba = b2conv::ZAngleDegrees(*bt);
            Vector2 rel = b2conv::Rotate(Vector2(p.x - bp.x, p.y - bp.y), -ba * Mathf::Deg2Rad);
            float relAngle = b2conv::AngleGap(b2conv::ZAngleDegrees(*t), ba);
            changed = (rel - c->builtLocalPosition_).sqrMagnitude() > kPoseEpsilon * kPoseEpsilon ||
                      std::fabs(b2conv::AngleGap(relAngle, c->builtLocalAngle_)) > kAngleEpsilon;
        }
        if (changed) {
            rebuild.push_back(c);
            continue;
        }
        if (c->ownsBody_ && c->body_) {
            Vector3 p = t->position();
            float angle = b2conv::ZAngleDegrees(*t);
            if (std::fabs(p.x - c->syncedPosition_.x) > kPoseEpsilon ||
                std::fabs(p.y - c->syncedPosition_.y) > kPoseEpsilon ||
                std::fabs(b2conv::AngleGap(angle, c->syncedAngle_)) > kAngleEpsilon) {
                c->body_->SetTransform({p.x, p.y}, angle * Mathf::Deg2Rad);
                // A moved static shape wakes the bodies it now overlaps.
                struct Waker : b2QueryCallback {
                    bool ReportFixture(b2Fixture* f) override {
                        if (f->GetBody()->GetType() != b2_staticBody) f->GetBody()->SetAwake(true);
                        return true;
                    }
                } waker;
                for (b2Fixture* f : c->fixtures_)
                    for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i)
                        m.world.QueryAABB(&waker, f->GetAABB(i));
            }
            c->syncedPosition_ = p;
            c->syncedAngle_ = angle;
        }
        if (obj->layer() != c->builtLayer_) {
            c->builtLayer_ = obj->layer();
            b2Filter f = m.FilterFor(c->builtLayer_);
            for (b2Fixture* fx : c->fixtures_) fx->SetFilterData(f);
        }
        const PhysicsMaterial2D* mat = c->material_            ? c->material_.get()
                                       : (rb && rb->material_) ? rb->material_.get()
                                                               : defaultMaterial_.get();
        if (mat != c->builtMaterial_ || mat->revision() != c->builtMaterialRevision_) {
            c->builtMaterial_ = mat;
            c->builtMaterialRevision_ = mat->revision();
            for (b2Fixture* fx : c->fixtures_) {
                fx->SetFriction(mat->friction());
                fx->SetRestitution(mat->bounciness());
            }
            if (c->body_) {
                for (b2ContactEdge* e = c->body_->GetContactList(); e; e = e->next) {
                    Collider2D* ca = ColliderOf(e->contact->GetFixtureA());
                    Collider2D* cb = ColliderOf(e->contact->GetFixtureB());
                    if (ca == c || cb == c) {
                        e->contact->ResetFriction();
                        e->contact->ResetRestitution();
                    }
                }
            }
        }
    }
    for (Collider2D* c : rebuild) RebuildCollider(*c);
    if (m.filtersDirty) m.RefilterAll();
    for (Joint2D* j : m.joints)
        if (!j->joint_) TryCreateJoint(*j);

    m.world.Step(dt, velocityIterations, positionIterations);

    // Bodies write their pose back.
    for (Rigidbody2D* rb : m.bodies) {
        b2Body* b = rb->body_;
        if (rb->hasMoveTarget_ || rb->hasRotateTarget_) {
            b2Vec2 pos = rb->hasMoveTarget_ ? ToB2(rb->moveTarget_) : b->GetPosition();
            float ang = rb->hasRotateTarget_ ? rb->rotateTarget_ * Mathf::Deg2Rad : b->GetAngle();
            b->SetTransform(pos, ang);
            if (rb->hasMoveTarget_) b->SetLinearVelocity(ToB2(rb->savedVelocity_));
            if (rb->hasRotateTarget_) b->SetAngularVelocity(rb->savedAngularVelocity_);
            rb->hasMoveTarget_ = rb->hasRotateTarget_ = false;
        }
        if (HasConstraint(rb->constraints_, RigidbodyConstraints2D::FreezePositionX) ||
            HasConstraint(rb->constraints_, RigidbodyConstraints2D::FreezePositionY)) {
            b2Vec2 pos = b->GetPosition();
            if (HasConstraint(rb->constraints_, RigidbodyConstraints2D::FreezePositionX))
                pos.x = rb->frozenPosition_.x;
            if (HasConstraint(rb->constraints_, RigidbodyConstraints2D::FreezePositionY))
                pos.y = rb->frozenPosition_.y;
            b->SetTransform(pos, b->GetAngle());
        }
        if (b->GetType() == b2_staticBody || !b->IsEnabled()) continue;
        Transform* t = rb->transform();
        Vector3 old = t->position();
        b2Vec2 pos = b->GetPosition();
        t->setPosition({pos.x, pos.y, old.z});
        Vector3 e = t->eulerAngles();
        t->setRotation(Quaternion::Euler(e.x, e.y, b->GetAngle() * Mathf::Rad2Deg));
        rb->syncedPosition_ = t->position();
        rb->syncedAngle_ = b2conv::ZAngleDegrees(*t);
    }

    // Joints past their limits break.
    std::vector<Ref<Joint2D>> broken;
    float invDt = 1.0f / dt;
    for (Joint2D* j : m.joints) {
        if (!j->joint_) continue;
        j->reactionForce_ = FromB2(j->joint_->GetReactionForce(invDt));
        j->reactionTorque_ = j->joint_->GetReactionTorque(invDt);
        if (j->reactionForce_.magnitude() > j->breakForce_ ||
            std::fabs(j->reactionTorque_) > j->breakTorque_) {
            DestroyJointNow(*j);
            j->broken_ = true;
            broken.emplace_back(j);
        }
    }
    for (auto& ref : broken) {
        Joint2D* j = ref.get();
        if (!j) continue;
        if (SceneObject* obj = j->gameObject()) {
            std::vector<Ref<Component>> comps;
            for (auto& c : obj->components())
                if (c->IsAlive()) comps.emplace_back(c.get());
            for (auto& r : comps)
                if (auto* rec = dynamic_cast<JointBreakReceiver2D*>(r.get())) rec->OnJointBreak2D(j);
        }
        if (!ref) continue;
        if (j->onJointBreak) j->onJointBreak(*j);
        if (ref) engine.Destroy(j);
    }

    m.DispatchContacts();
}

// ---------------------------------------------------------------- queries

namespace {

bool Accepts(const Collider2D* c, int layerMask, bool hitTriggers) {
    if (!c || !c->IsAlive() || !c->gameObject()) return false;
    if (c->isTrigger() && !hitTriggers) return false;
    return LayerMask(layerMask).Contains(c->gameObject()->layer());
}

// Lowest z first, then creation order.
void SortByDepth(std::vector<Collider2D*>& list) {
    std::stable_sort(list.begin(), list.end(), [](Collider2D* a, Collider2D* b) {
        float za = a->transform()->position().z, zb = b->transform()->position().z;
        if (za != zb) return za < zb;
        return a->GetInstanceID() < b->GetInstanceID();
    });
}

struct AabbCollector : b2QueryCallback {
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* f) override {
        if (ColliderOf(f)) found.push_back(f);
        return true;
    }
};

void PushUnique(std::vector<Collider2D*>& out, Collider2D* c) {
    if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
}

bool ShapesOverlap(const b2Shape& shape, const b2Transform& xf, b2Fixture* f) {
    const b2Shape* other = f->GetShape();
    for (int32 i = 0; i < other->GetChildCount(); ++i)
        for (int32 k = 0; k < shape.GetChildCount(); ++k)
            if (b2TestOverlap(&shape, k, other, i, xf, f->GetBody()->GetTransform())) return true;
    return false;
}

b2AABB ShapeAabb(const b2Shape& shape, const b2Transform& xf) {
    b2AABB box;
    shape.ComputeAABB(&box, xf, 0);
    for (int32 i = 1; i < shape.GetChildCount(); ++i) {
        b2AABB more;
        shape.ComputeAABB(&more, xf, i);
        box.Combine(more);
    }
    return box;
}

std::vector<Collider2D*> OverlapShape(const b2World& world, const b2Shape& shape, const b2Transform& xf,
                                      int layerMask, bool hitTriggers) {
    AabbCollector q;
    world.QueryAABB(&q, ShapeAabb(shape, xf));
    std::vector<Collider2D*> out;
    for (b2Fixture* f : q.found) {
        Collider2D* c = ColliderOf(f);
        if (!Accepts(c, layerMask, hitTriggers)) continue;
        if (std::find(out.begin(), out.end(), c) != out.end()) continue;
        if (ShapesOverlap(shape, xf, f)) out.push_back(c);
    }
    SortByDepth(out);
    return out;
}

RaycastHit2D MakeHit(Collider2D* c, Vector2 point, Vector2 normal, float distance, float length) {
    RaycastHit2D h;
    h.collider = c;
    h.rigidbody = c->attachedRigidbody();
    h.transform = c->transform();
    h.point = point;
    h.centroid = point;
    h.normal = normal;
    h.distance = distance;
    h.fraction = length > 0 ? distance / length : 0;
    return h;
}

// The farthest any shape lies from the point, so that endless rays get a finite, precise length.
float WorldReach(const b2World& world, Vector2 from) {
    float reach = 1.0f;
    for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext())
        for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
            for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
                const b2AABB& box = f->GetAABB(i);
                float dx =
                    std::max(std::fabs(box.lowerBound.x - from.x), std::fabs(box.upperBound.x - from.x));
                float dy =
                    std::max(std::fabs(box.lowerBound.y - from.y), std::fabs(box.upperBound.y - from.y));
                reach = std::max(reach, std::sqrt(dx * dx + dy * dy) + 1.0f);
            }
    return reach;
}

}  // namespace

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                int layerMask) const {
    std::vector<RaycastHit2D> hits;
    const b2World& world = impl_->world;
    Vector2 dir = direction.normalized();
    if (std::isnan(distance) || distance < 0) distance = 0;
    if (dir.sqrMagnitude() == 0 || distance <= 0) {
        // A ray of no length asks what lies at its origin.
        for (Collider2D* c : OverlapPointAll(origin, layerMask))
            hits.push_back(MakeHit(c, origin, -dir, 0, 0));
        return hits;
    }
    float length = std::isfinite(distance) ? distance : WorldReach(world, origin);
    float reported = std::isfinite(distance) ? distance : length;
    b2Vec2 p1 = ToB2(origin), p2 = ToB2(origin + dir * length);

    struct Collector : b2RayCastCallback {
        int mask;
        bool triggers;
        std::vector<std::pair<Collider2D*, b2RayCastOutput>> found;
        std::vector<b2Vec2> points;
        float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal,
                            float fraction) override {
            Collider2D* c = ColliderOf(f);
            if (!Accepts(c, mask, triggers)) return -1.0f;
            b2RayCastOutput o;
            o.normal = normal;
            o.fraction = fraction;
            found.emplace_back(c, o);
            points.push_back(point);
            return 1.0f;  // keep going: every shape is wanted
        }
    } cb;
    cb.mask = layerMask;
    cb.triggers = queriesHitTriggers;
    world.RayCast(&cb, p1, p2);

    std::map<Collider2D*, RaycastHit2D> nearest;
    for (size_t i = 0; i < cb.found.size(); ++i) {
        Collider2D* c = cb.found[i].first;
        float d = cb.found[i].second.fraction * length;
        auto it = nearest.find(c);
        if (it != nearest.end() && it->second.distance <= d) continue;
        nearest[c] = MakeHit(c, FromB2(cb.points[i]), FromB2(cb.found[i].second.normal), d, reported);
    }
    if (queriesStartInColliders)
        for (Collider2D* c : OverlapPointAll(origin, layerMask))
            nearest[c] = MakeHit(c, origin, -dir, 0, reported);
    for (auto& [c, h] : nearest) hits.push_back(h);
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->GetInstanceID() < b.collider->GetInstanceID();
    });
    return hits;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) const {
    auto hits = RaycastAll(origin, direction, distance, layerMask);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

int Physics2D::RaycastNonAlloc(Vector2 origin, Vector2 direction, std::span<RaycastHit2D> results,
                               float distance, int layerMask) const {
    auto hits = RaycastAll(origin, direction, distance, layerMask);
    size_t n = std::min(hits.size(), results.size());
    std::copy_n(hits.begin(), n, results.begin());
    return static_cast<int>(n);
}

RaycastHit2D Physics2D::Linecast(Vector2 start, Vector2 end, int layerMask) const {
    Vector2 d = end - start;
    return Raycast(start, d, d.magnitude(), layerMask);
}

std::vector<RaycastHit2D> Physics2D::LinecastAll(Vector2 start, Vector2 end, int layerMask) const {
    Vector2 d = end - start;
    return RaycastAll(start, d, d.magnitude(), layerMask);
}

RaycastHit2D Physics2D::CircleCast(Vector2 origin, float radius, Vector2 direction, float distance,
                                   int layerMask) const {
    Vector2 dir = direction.normalized();
    radius = std::fabs(radius);
    if (std::isnan(distance) || distance < 0) distance = 0;
    if (dir.sqrMagnitude() == 0) distance = 0;
    float length = std::isfinite(distance) ? distance : WorldReach(impl_->world, origin) + radius;
    Vector2 end = origin + dir * length;
    b2AABB box;
    box.lowerBound = {std::min(origin.x, end.x) - radius, std::min(origin.y, end.y) - radius};
    box.upperBound = {std::max(origin.x, end.x) + radius, std::max(origin.y, end.y) + radius};
    AabbCollector q;
    impl_->world.QueryAABB(&q, box);

    RaycastHit2D best;
    float bestDistance = kInfinity;
    for (b2Fixture* f : q.found) {
        Collider2D* c = ColliderOf(f);
        if (!Accepts(c, layerMask, queriesHitTriggers)) continue;
        const b2Shape* shape = f->GetShape();
        for (int32 i = 0; i < shape->GetChildCount(); ++i) {
            b2ShapeCastInput in;
            in.proxyA.Set(shape, i);
            b2Vec2 centre{0, 0};
            in.proxyB.Set(&centre, 1, radius);
            in.transformA = f->GetBody()->GetTransform();
            in.transformB.Set(ToB2(origin), 0);
            in.translationB = ToB2(dir * length);
            b2ShapeCastOutput out;
            if (!b2ShapeCast(&out, &in)) continue;
            float d = out.lambda * length;
            if (d < bestDistance ||
                (d == bestDistance && best.collider && c->GetInstanceID() < best.collider->GetInstanceID())) {
                bestDistance = d;
                best = MakeHit(c, FromB2(out.point), FromB2(out.normal), d,
                               std::isfinite(distance) ? distance : length);
                best.centroid = origin + dir * d;
                if (out.lambda == 0 && out.normal.LengthSquared() == 0) best.normal = -dir;
            }
        }
    }
    return best;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) const {
    AabbCollector q;
    b2AABB box;
    box.lowerBound = {point.x - 1e-4f, point.y - 1e-4f};
    box.upperBound = {point.x + 1e-4f, point.y + 1e-4f};
    impl_->world.QueryAABB(&q, box);
    std::vector<Collider2D*> out;
    for (b2Fixture* f : q.found) {
        Collider2D* c = ColliderOf(f);
        if (!Accepts(c, layerMask, queriesHitTriggers)) continue;
        if (f->TestPoint(ToB2(point))) PushUnique(out, c);
    }
    SortByDepth(out);
    return out;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) const {
    auto all = OverlapPointAll(point, layerMask);
    return all.empty() ? nullptr : all.front();
}

int Physics2D::OverlapPointNonAlloc(Vector2 point, std::span<Collider2D*> results, int layerMask) const {
    auto all = OverlapPointAll(point, layerMask);
    size_t n = std::min(all.size(), results.size());
    std::copy_n(all.begin(), n, results.begin());
    return static_cast<int>(n);
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, int layerMask) const {
    b2CircleShape circle;
    circle.m_radius = std::max(std::fabs(radius), 1e-4f);
    b2Transform xf;
    xf.Set(ToB2(center), 0);
    return OverlapShape(impl_->world, circle, xf, layerMask, queriesHitTriggers);
}

Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, int layerMask) const {
    auto all = OverlapCircleAll(center, radius, layerMask);
    return all.empty() ? nullptr : all.front();
}

int Physics2D::OverlapCircleNonAlloc(Vector2 center, float radius, std::span<Collider2D*> results,
                                     int layerMask) const {
    auto all = OverlapCircleAll(center, radius, layerMask);
    size_t n = std::min(all.size(), results.size());
    std::copy_n(all.begin(), n, results.begin());
    return static_cast<int>(n);
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 center, Vector2 size, float angleDegrees,
                                                  int layerMask) const {
    b2PolygonShape box;
    box.SetAsBox(std::max(std::fabs(size.x) * 0.5f, 1e-3f), std::max(std::fabs(size.y) * 0.5f, 1e-3f));
    b2Transform xf;
    xf.Set(ToB2(center), angleDegrees * Mathf::Deg2Rad);
    return OverlapShape(impl_->world, box, xf, layerMask, queriesHitTriggers);
}

Collider2D* Physics2D::OverlapBox(Vector2 center, Vector2 size, float angleDegrees, int layerMask) const {
    auto all = OverlapBoxAll(center, size, angleDegrees, layerMask);
    return all.empty() ? nullptr : all.front();
}

int Physics2D::OverlapCollider(const Collider2D* collider, const ContactFilter2D& filter,
                               std::span<Collider2D*> results) const {
    if (!collider || !collider->registered_) return 0;
    std::vector<Collider2D*> out;
    for (b2Fixture* mine : collider->fixtures_) {
        const b2Shape* shape = mine->GetShape();
        const b2Transform& xf = mine->GetBody()->GetTransform();
        AabbCollector q;
        impl_->world.QueryAABB(&q, ShapeAabb(*shape, xf));
        for (b2Fixture* f : q.found) {
            Collider2D* c = ColliderOf(f);
            if (!c || c == collider || f->GetBody() == mine->GetBody() || !c->IsAlive()) continue;
            if (c->isTrigger() && !filter.useTriggers) continue;
            if (filter.useLayerMask && !filter.layerMask.Contains(c->gameObject()->layer())) continue;
            if (filter.useDepth) {
                float z = c->transform()->position().z;
                if (z < filter.minDepth || z > filter.maxDepth) continue;
            }
            if (std::find(out.begin(), out.end(), c) != out.end()) continue;
            if (ShapesOverlap(*shape, xf, f)) out.push_back(c);
        }
    }
    SortByDepth(out);
    size_t n = std::min(out.size(), results.size());
    std::copy_n(out.begin(), n, results.begin());
    return static_cast<int>(n);
}

SceneObject* Physics2D::PickAtWorldPoint(Vector2 worldPoint) const {
    AabbCollector q;
    b2AABB box;
    box.lowerBound = {worldPoint.x - 1e-4f, worldPoint.y - 1e-4f};
    box.upperBound = {worldPoint.x + 1e-4f, worldPoint.y + 1e-4f};
    impl_->world.QueryAABB(&q, box);
    Collider2D* best = nullptr;
    for (b2Fixture* f : q.found) {
        Collider2D* c = ColliderOf(f);
        if (!Accepts(c, kDefaultRaycastLayers, true) || !f->TestPoint(ToB2(worldPoint))) continue;
        if (!best) {
            best = c;
            continue;
        }
        float z = c->transform()->position().z, bz = best->transform()->position().z;
        if (z < bz || (z == bz && c->gameObject()->GetInstanceID() > best->gameObject()->GetInstanceID()))
            best = c;
    }
    return best ? best->gameObject() : nullptr;
}

}  // namespace engine
