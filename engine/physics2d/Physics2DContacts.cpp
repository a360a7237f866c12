/*
 * Turns Box2D contact callbacks into the engine's collision and trigger hooks. BeginContact and
 * EndContact count touching fixtures per collider pair, and DispatchContacts later walks the pairs
 * and sends Enter, Stay or Exit through Deliver. Hooks may run game code that removes colliders or
 * bodies, so pairs are looked up again by key and Box2D objects killed during dispatch are queued
 * until FlushDeferred. A pair lives in the pairs map with its key in both colliders' pairKeys_;
 * AddPair and ErasePair keep the two in step.
 */
#include <vector>

#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/detail/Physics2DImpl.h"

namespace engine {

// ---------------------------------------------------------------- contacts

bool Physics2D::Impl::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    // Fixtures already taken out have no collider and collide with nothing while they wait to be
    // destroyed.
    if (!a || !b) return false;
    if (!b2ContactFilter::ShouldCollide(fa, fb)) return false;
    if (!ignoredPairs.empty()) {
        int ia = a->GetInstanceID(), ib = b->GetInstanceID();
        // Pairs are looked up with the lower id first, so colliders 7 and 3 give (3,7) in either
        // order. Entries must be stored the same way.
        if (ignoredPairs.count({std::min(ia, ib), std::max(ia, ib)})) return false;
    }
    return true;
}

// Copies the contact as seen from the pair's side a. Box2D's normal runs from fixture A to fixture
// B, so flip negates it and swaps the velocities when fixture A belongs to side b. Velocities are
// read here because the solver may change them before dispatch.
void Physics2D::Impl::Snapshot(b2Contact* contact, bool flip, ContactSnapshot& out) {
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

void Physics2D::Impl::BeginContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    if (!a || !b) return;
    // The sensor flag is part of the key, so trigger and solid contacts between the same two
    // colliders are separate pairs.
    PairKey key = MakeKey(a, b, fa->IsSensor() || fb->IsSensor());
    // Box2D may report the fixtures in either order. If a has id 9 and key.a is 4, flip is true
    // and b is stored as the first side.
    bool flip = a->GetInstanceID() != key.a;
    PairState& st = flip ? AddPair(key, b, a) : AddPair(key, a, b);
    // Only the first touch is kept for Enter. Three touching fixtures of a compound collider raise
    // the count to 3 but leave one snapshot.
    if (++st.touching == 1 && !st.delivered && !st.hasSnapshot) {
        Snapshot(contact, flip, st.snapshot);
        st.hasSnapshot = true;
    }
}

void Physics2D::Impl::EndContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    if (!a || !b) return;
    auto it = pairs.find(MakeKey(a, b, fa->IsSensor() || fb->IsSensor()));
    // The count may already be zero after OrphanPairsOf. The pair itself stays, so that
    // DispatchContacts can send its Exit.
    if (it != pairs.end() && it->second.touching > 0) --it->second.touching;
}

// Gathers the points of all touching contacts between the two colliders by walking the contact
// list of a's body. Velocities are left for the caller to fill in.
void Physics2D::Impl::CurrentContacts(const Collider2D* a, const Collider2D* b, ContactSnapshot& out) {
    out.points.clear();
    out.separations.clear();
    out.normal = {};
    if (!a->body_) return;
    for (b2ContactEdge* e = a->body_->GetContactList(); e; e = e->next) {
        b2Contact* c = e->contact;
        // The list also holds contacts whose bounding boxes overlap while the shapes do not touch.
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
        // With several contacts the normal comes from the first one that has points.
        if (out.points.empty()) out.normal = flip ? -FromB2(wm.normal) : FromB2(wm.normal);
        for (int i = 0; i < count; ++i) {
            out.points.push_back(FromB2(wm.points[i]));
            out.separations.push_back(wm.separations[i]);
        }
    }
}

// Linear velocity of the whole body, without the part that spin adds at a point; zero when there
// is no body.
Vector2 Physics2D::Impl::VelocityOf(const Collider2D* c) {
    if (c->body_) return FromB2(c->body_->GetLinearVelocity());
    return {};
}

// Collects Ref handles instead of raw pointers, because an earlier hook may destroy a component
// that is still waiting for its turn.
void Physics2D::Impl::AddRecipients(SceneObject* obj, std::vector<Ref<Component>>& out) {
    if (!obj || !obj->IsAlive() || !obj->activeInHierarchy()) return;
    for (auto& c : obj->components())
        if (c->IsAlive()) out.emplace_back(c.get());
}

std::vector<Ref<Component>> Physics2D::Impl::RecipientsOf(const Collider2D* c) {
    std::vector<Ref<Component>> out;
    AddRecipients(c->gameObject(), out);
    // Components on the rigidbody's object hear about contacts of colliders further down, but only
    // once if both are the same object.
    if (Rigidbody2D* rb = c->attachedRigidbody())
        if (rb->gameObject() != c->gameObject()) AddRecipients(rb->gameObject(), out);
    return out;
}

// Describes the contact from self's point of view, so the plain fields name the other side and the
// other... fields name self.
Collision2D Physics2D::Impl::MakeCollision(Collider2D* self, Collider2D* other, const ContactSnapshot& data,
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
    // If self falls at (0,-5) onto something at rest, this gives (0,5).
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

void Physics2D::Impl::Deliver(const PairKey& key, HookKind kind, const ContactSnapshot& data) {
    // Checked before each hook, because the hook before it may have ended the pair.
    auto live = [&]() { return pairs.count(key) > 0; };
    if (!live()) return;
    Collider2D* sides[2] = {pairs[key].a, pairs[key].b};
    for (int s = 0; s < 2; ++s) {
        if (!live()) return;
        Collider2D* self = sides[s];
        Collider2D* other = sides[1 - s];
        std::vector<Ref<Component>> recipients = RecipientsOf(self);
        if (recipients.empty()) continue;  // a side whose object is gone or inactive hears nothing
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
            // Side 0 is the pair's a, the side the snapshot is stored for.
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

// Ends a pair, with Exit hooks only if Enter went out before, so hooks stay matched.
void Physics2D::Impl::SendExit(const PairKey& key) {
    auto it = pairs.find(key);
    if (it == pairs.end()) return;
    PairState& st = it->second;
    // An exit hook that removes one of the colliders comes back here for the same key; the flag
    // stops a second round.
    if (st.exiting) return;
    bool send = st.delivered;
    st.exiting = true;
    st.delivered = false;
    if (send) {
        // Only velocities are filled in, so exit hooks get no contact points.
        ContactSnapshot data;
        data.velocityA = VelocityOf(st.a);
        data.velocityB = VelocityOf(st.b);
        Deliver(key, HookKind::Exit, data);
    }
    // Goes by key and not through st, which would dangle if a hook had erased the pair.
    ErasePair(key);
}

void Physics2D::Impl::DispatchContacts() {
    // Hooks can add and erase pairs, so the loop runs over copied keys. Pairs added meanwhile wait
    // for the next dispatch.
    std::vector<PairKey> keys;
    keys.reserve(pairs.size());
    for (auto& [k, st] : pairs) keys.push_back(k);
    // From here on KillFixture and KillBody queue their work instead of destroying at once.
    dispatching = true;
    for (const PairKey& key : keys) {
        auto it = pairs.find(key);
        if (it == pairs.end()) continue;
        PairState& st = it->second;
        if (st.exiting) continue;
        // A pair that began and ended since the last dispatch was not delivered, so SendExit drops
        // it without any hook.
        if (st.touching <= 0) {
            SendExit(key);
            continue;
        }
        if (!st.a->IsAlive() || !st.b->IsAlive()) continue;
        if (!st.delivered) {
            // Set before the hooks run, so a collider removed inside its Enter hook still leads to
            // an Exit.
            st.delivered = true;
            // The snapshot is needed only for this delivery: moved out, the pair keeps no buffers.
            ContactSnapshot data = std::move(st.snapshot);
            st.snapshot = {};
            if (!st.hasSnapshot) {
                CurrentContacts(st.a, st.b, data);
                data.velocityA = VelocityOf(st.a);
                data.velocityB = VelocityOf(st.b);
            }
            st.hasSnapshot = false;
            Deliver(key, HookKind::Enter, data);
        } else {
            ContactSnapshot data;
            // Trigger hooks receive just the other collider, so points are not gathered for them.
            if (!key.trigger) CurrentContacts(st.a, st.b, data);
            data.velocityA = VelocityOf(st.a);
            data.velocityB = VelocityOf(st.b);
            Deliver(key, HookKind::Stay, data);
        }
    }
    // Must fall before the flush, so that anything killed from here on is destroyed directly.
    dispatching = false;
    FlushDeferred();
}

PairState& Physics2D::Impl::AddPair(const PairKey& key, Collider2D* low, Collider2D* high) {
    auto [it, added] = pairs.try_emplace(key);
    // Keys are recorded only for a new pair, so repeated touches add no duplicates.
    if (added) {
        it->second.a = low;
        it->second.b = high;
        low->pairKeys_.push_back(key);
        high->pairKeys_.push_back(key);
    }
    return it->second;
}

void Physics2D::Impl::ErasePair(const PairKey& key) {
    auto it = pairs.find(key);
    if (it == pairs.end()) return;
    for (Collider2D* side : {it->second.a, it->second.b}) {
        std::vector<PairKey>& keys = side->pairKeys_;
        // The last key fills the gap, so order is not kept: erasing k1 from k1, k2, k3 leaves k3,
        // k2.
        auto at = std::find(keys.begin(), keys.end(), key);
        if (at == keys.end()) continue;
        *at = keys.back();
        keys.pop_back();
    }
    pairs.erase(it);
}

void Physics2D::Impl::ExitPairsOf(const Collider2D& c, bool sendHooks) {
    const std::vector<PairKey> keys = c.pairKeys_;  // exit hooks may end other pairs meanwhile
    for (const PairKey& k : keys) {
        if (sendHooks) {
            SendExit(k);
        } else {
            ErasePair(k);
        }
    }
}

// Zeroes the counts but keeps the pairs and their delivered state. If the rebuilt shapes touch
// again before the next dispatch, the pair goes on with Stay; otherwise it gets its Exit there.
void Physics2D::Impl::OrphanPairsOf(const Collider2D& c) {
    for (const PairKey& k : c.pairKeys_) {
        auto it = pairs.find(k);
        if (it != pairs.end()) it->second.touching = 0;
    }
}

// Box2D calls this when a joint dies along with one of its bodies; clearing joint_ keeps the
// component from holding a dangling pointer.
void Physics2D::Impl::SayGoodbye(b2Joint* joint) {
    if (auto* j = reinterpret_cast<Joint2D*>(joint->GetUserData().pointer)) {
        j->joint_ = nullptr;
        j->reactionForce_ = {};
        j->reactionTorque_ = 0;
    }
}

// The pointer is zeroed even when destruction is postponed, so the fixture drops out of contact
// handling at once.
void Physics2D::Impl::KillFixture(b2Fixture* f) {
    f->GetUserData().pointer = 0;
    if (dispatching) {
        deadFixtures.push_back(f);
    } else {
        f->GetBody()->DestroyFixture(f);
    }
}

void Physics2D::Impl::KillBody(b2Body* b) {
    b->GetUserData().pointer = 0;
    // Must come before DestroyBody, which ends the touching contacts and so calls EndContact for
    // these fixtures.
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->GetUserData().pointer = 0;
    if (dispatching) {
        deadBodies.push_back(b);
    } else {
        world.DestroyBody(b);
    }
}

void Physics2D::Impl::FlushDeferred() {
    if (deadFixtures.empty() && deadBodies.empty() && remass.empty()) return;
    std::vector<b2Fixture*> fixtures;
    // Swapped out first, so anything queued during the flush lands in fresh lists.
    fixtures.swap(deadFixtures);
    std::vector<b2Body*> doomed;
    doomed.swap(deadBodies);
    for (b2Fixture* f : fixtures) {
        b2Body* body = f->GetBody();
        // Fixtures of a doomed body go with it. This loop has to run before the bodies are
        // destroyed, since it reads each fixture's body.
        if (std::find(doomed.begin(), doomed.end(), body) != doomed.end()) continue;
        body->DestroyFixture(f);
    }
    for (b2Body* b : doomed) world.DestroyBody(b);
    std::vector<Ref<Rigidbody2D>> again;
    again.swap(remass);
    // Runs last, when the dead shapes no longer count; a rigidbody destroyed meanwhile yields null
    // and is skipped.
    for (auto& r : again)
        if (Rigidbody2D* rb = r.get()) rb->UpdateMass();
}

}  // namespace engine
