/*
 * Keeps scene components and the lower-level collision world in step. Components join and leave
 * through the Add and Remove methods, which keep the lists, the id map and the world in agreement.
 * SyncTransforms pushes transforms in before a step or query; FixedStep then steps the world,
 * writes poses back and only after that replays the contact events gathered in stepEvents_.
 * OnContact tracks touching pairs in touching_ and Deliver calls the hooks on both sides. Hooks
 * may remove components, so the delivery code works on copies and checks again before each call.
 */
#include "engine/physics3d/Physics3D.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Assert.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics3d/CharacterController.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/physics3d/Collision3D.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {

// Tolerance per axis, in world units, that keeps rounding in a transform from counting as a move.
constexpr float kPoseEpsilon = 1e-5f;

bool PoseMoved(Vector3 a, Vector3 b) {
    return std::fabs(a.x - b.x) > kPoseEpsilon || std::fabs(a.y - b.y) > kPoseEpsilon ||
           std::fabs(a.z - b.z) > kPoseEpsilon;
}

bool RotationMoved(const Quaternion& a, const Quaternion& b) {
    // q and -q are the same rotation, hence the absolute value. For unit quaternions the dot is
    // the cosine of half the angle between them, so turns below about 0.16 degrees count as no
    // move.
    return std::fabs(Quaternion::Dot(a, b)) < 1.0f - 1e-6f;
}

// The range matches the bits of a 32-bit layer mask, so shifting by a valid layer is well defined.
bool ValidLayer(int layer) {
    return layer >= 0 && layer < 32;
}

template <typename T>
void Erase(std::vector<T*>& list, const T* item) {
    // Keeps the order of the remaining items, which the lists need because they stand in joining
    // order. A missing item changes nothing.
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

// Collects Refs, not raw pointers, because a hook may destroy a component further down the list;
// Deliver tests each Ref for null before the call.
void AddRecipients(SceneObject* obj, std::vector<Ref<Component>>& out) {
    if (!obj || !obj->IsAlive() || !obj->activeInHierarchy()) return;
    for (auto& c : obj->components())
        if (c->IsAlive()) out.emplace_back(c.get());
}

std::vector<Ref<Component>> RecipientsOf(const Collider3D* c) {
    std::vector<Ref<Component>> out;
    AddRecipients(c->gameObject(), out);
    // A body on the collider's own object is skipped, or that object's components would get every
    // hook twice.
    if (Rigidbody* rb = c->attachedRigidbody())
        if (rb->gameObject() != c->gameObject()) AddRecipients(rb->gameObject(), out);
    return out;
}

// A collider without a body is static and counts as standing still.
Vector3 VelocityOf(const Collider3D* c) {
    if (Rigidbody* rb = c->attachedRigidbody()) return rb->velocity();
    return {};
}

}  // namespace

// ---------------------------------------------------------------- system

Physics3D::Physics3D() {
    // Events are kept during the step and sent once the bodies have written their poses back.
    world_.SetContactListener([this](const physics3d::ContactEvent& e) { stepEvents_.push_back(e); });
    // Colliders under the pointer get the OnMouse* hooks. The resolver looks the world up on every call, so
    // it never outlives it.
    if (Engine* engine = Engine::Current()) {
        EventSystem::Of(*engine).AddWorldPointerResolver([engine](Vector2 screen) -> SceneObject* {
            Physics3D* self = engine->FindSystem<Physics3D>();
            return self ? self->PickAtScreenPoint(*engine, screen) : nullptr;
        });
    }
}

Physics3D::~Physics3D() {
    // The listener captures this, so it is detached before anything else is torn down.
    world_.SetContactListener(nullptr);
    // Components that outlive the world forget their physics objects.
    std::vector<Collider3D*> colliders = colliderList_;
    // Walks a copy, so the loop holds even if ReleaseController changes colliderList_.
    for (Collider3D* c : colliders) {
        if (c->controller_) static_cast<CharacterController*>(c)->ReleaseController();
        c->id_ = physics3d::kNoCollider;
        c->attached_.reset();
    }
    // Clearing the id makes a later RemoveBody for this component return at once.
    for (Rigidbody* rb : bodies_) rb->body_ = physics3d::kNoBody;
}

Physics3D& Physics3D::Get() {
    Engine* e = Engine::Current();
    // A missing engine is a caller's error here, while Physics::World logs it and answers null.
    MG_ASSERT(e != nullptr, "Physics3D::Get needs a running engine");
    return e->System<Physics3D>();
}

void Physics3D::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!ValidLayer(a) || !ValidLayer(b)) {
        Log::Error("Physics3D.IgnoreLayerCollision: layers must be 0..31 (got " + std::to_string(a) + ", " +
                   std::to_string(b) + ").");
        return;
    }
    world_.IgnoreLayerCollision(a, b, ignore);
}

bool Physics3D::GetIgnoreLayerCollision(int a, int b) const {
    // An out-of-range layer reads as not ignored, without a log.
    if (!ValidLayer(a) || !ValidLayer(b)) return false;
    return world_.GetIgnoreLayerCollision(a, b);
}

int Physics3D::GetLayerCollisionMask(int layer) const {
    if (!ValidLayer(layer)) return 0;
    // Layer 31 lands on the sign bit of the int, so a mask can be negative; test it with & and
    // don't compare it by size.
    return static_cast<int>(world_.LayerCollisionMask(layer));
}

Collider3D* Physics3D::ColliderOf(physics3d::ColliderId id) const {
    auto it = colliders_.find(id);
    return it == colliders_.end() ? nullptr : it->second;
}

// ---------------------------------------------------------------- bodies

Rigidbody* Physics3D::NearestBody(const SceneObject* obj) const {
    // The search starts at the object itself. A Rigidbody without a world body is passed over and
    // the climb goes on, which lets RemoveBody hand colliders to a body further up.
    for (const SceneObject* o = obj; o; o = o->parentObject()) {
        for (auto& c : o->components()) {
            if (!c->IsAlive()) continue;
            if (auto* rb = dynamic_cast<Rigidbody*>(c.get()))
                if (rb->body_ != physics3d::kNoBody) return rb;
        }
    }
    return nullptr;
}

void Physics3D::AddBody(Rigidbody& rb) {
    if (rb.body_ != physics3d::kNoBody) return;
    Transform* t = rb.transform();
    physics3d::Rigidbody desc = rb.desc_;
    // The pose comes from the transform, whatever desc_ still holds from an earlier stay in the
    // world.
    desc.position = t->position();
    desc.rotation = t->rotation();
    desc.userData = static_cast<std::uint64_t>(rb.GetInstanceID());
    rb.body_ = world_.CreateBody(desc);
    // Recording the starting pose as synced keeps the next SyncTransforms from taking it for a
    // move by game code.
    rb.syncedPosition_ = desc.position;
    rb.syncedRotation_ = desc.rotation;
    bodies_.push_back(&rb);
    // Colliders below that now belong to this body move onto it.
    for (Collider3D* c : colliderList_)
        if (!c->controller_ && NearestBody(c->gameObject()) != c->attached_.get()) SyncCollider(*c);
}

void Physics3D::RemoveBody(Rigidbody& rb) {
    if (rb.body_ == physics3d::kNoBody) return;
    // Saves the simulated state, so that a later AddBody goes on from it with only the pose and
    // userData taken afresh.
    if (const physics3d::Rigidbody* state = world_.GetBody(rb.body_)) rb.desc_ = *state;
    physics3d::BodyId id = rb.body_;
    // Must be cleared before the colliders are synced below: NearestBody skips a body without an
    // id, and otherwise they would attach to this one again.
    rb.body_ = physics3d::kNoBody;
    Erase(bodies_, &rb);
    world_.RemoveBody(id);
    // Its colliders go to the next body up, or stay as static colliders.
    for (Collider3D* c : colliderList_)
        if (!c->controller_ && c->attached_.get() == &rb) SyncCollider(*c);
    // Catches colliders whose attached_ reads null, which the pass above cannot match, although a
    // body sits above them.
    for (Collider3D* c : colliderList_)
        if (!c->controller_ && !c->attached_ && NearestBody(c->gameObject())) SyncCollider(*c);
}

// ---------------------------------------------------------------- colliders

void Physics3D::AddCollider(Collider3D& c) {
    if (c.id_ != physics3d::kNoCollider) return;
    physics3d::Collider desc;
    // Created with defaults only; SyncCollider fills in the real values and needs id_ set by then,
    // so it comes last.
    c.id_ = world_.CreateCollider(desc);
    colliders_[c.id_] = &c;
    colliderList_.push_back(&c);
    SyncCollider(c);
}

// The caller has already created the world collider. The controller_ flag makes SyncCollider defer
// to ApplySettings and keeps RemoveCollider from deleting the world collider.
void Physics3D::AddControllerCollider(Collider3D& c, physics3d::ColliderId id) {
    c.id_ = id;
    c.controller_ = true;
    colliders_[id] = &c;
    colliderList_.push_back(&c);
}

void Physics3D::SyncCollider(Collider3D& c) {
    if (c.id_ == physics3d::kNoCollider) return;
    if (c.controller_) {
        static_cast<CharacterController&>(c).ApplySettings();
        return;
    }
    physics3d::Collider* desc = world_.GetCollider(c.id_);
    SceneObject* obj = c.gameObject();
    if (!desc || !obj) return;
    Transform* t = obj->transform();
    Rigidbody* rb = NearestBody(obj);

    // Built from scratch and assigned as a whole, so a value written straight into the world
    // collider is lost at the next sync. A new collider setting has to be copied here as well.
    physics3d::Collider next;
    c.BuildShape(next, t->lossyScale());
    next.isTrigger = c.isTrigger_;
    // An invalid layer falls back to 0, so the world gets a value in 0..31.
    next.layer = ValidLayer(obj->layer()) ? obj->layer() : 0;
    next.enabled = true;
    next.bounciness = c.bounciness_;
    next.friction = c.friction_;
    next.userData = static_cast<std::uint64_t>(c.GetInstanceID());
    if (rb) {
        Transform* bt = rb->transform();
        // The world wants the pose relative to the body. With the body at (10,0,0) turned 180
        // degrees about y and the collider at (12,0,0), the offset (2,0,0) becomes (-2,0,0). Scale
        // is already in the world positions and is not divided out.
        Quaternion inv = Quaternion::Inverse(bt->rotation());
        next.position = inv * (t->position() - bt->position());
        next.rotation = inv * t->rotation();
        next.body = rb->body_;
    } else {
        next.position = t->position();
        next.rotation = t->rotation();
        next.body = physics3d::kNoBody;
    }
    *desc = next;
    c.attached_ = rb;
}

void Physics3D::RemoveCollider(Collider3D& c) {
    if (c.id_ == physics3d::kNoCollider) return;
    // Kept in a local because id_ is cleared before the exit hooks, which still need it to find
    // the pairs.
    physics3d::ColliderId id = c.id_;
    // The controller's own world collider goes with its controller.
    if (!c.controller_) world_.RemoveCollider(id);
    // Leave first so that the exit hooks see a collider that no longer takes part.
    colliders_.erase(id);
    // With the collider out of both lists and id_ cleared next, a hook that removes it again
    // returns at the top.
    Erase(colliderList_, &c);
    c.id_ = physics3d::kNoCollider;
    c.controller_ = false;
    // Runs before attached_ is reset, since the hooks find the body's components, the rigidbody
    // and its velocity through it.
    ExitPairsOf(c, id);
    c.attached_.reset();
}

// ---------------------------------------------------------------- the step

void Physics3D::SyncTransforms() {
    // Transforms moved by game code teleport their bodies.
    for (Rigidbody* rb : bodies_) {
        physics3d::Rigidbody* state = world_.GetBody(rb->body_);
        if (!state) continue;
        Transform* t = rb->transform();
        Vector3 p = t->position();
        Quaternion q = t->rotation();
        // Position and rotation are pushed separately, so turning an object by hand leaves the
        // simulated position alone.
        if (PoseMoved(p, rb->syncedPosition_)) state->position = p;
        if (RotationMoved(q, rb->syncedRotation_)) state->rotation = q;
        rb->syncedPosition_ = p;
        rb->syncedRotation_ = q;
    }
    // Colliders follow their objects: pose, scale, layer, shape and the body they belong to.
    for (Collider3D* c : colliderList_) {
        if (c->controller_) {
            // A controller drives its own collider, so it takes the transform in by itself.
            static_cast<CharacterController*>(c)->PullTransform();
        } else {
            SyncCollider(*c);
        }
    }
}

void Physics3D::FixedStep(Engine&, float dt) {
    // Written this way round so that NaN is refused along with zero and negative steps.
    if (!(dt > 0.0f)) return;
    SyncTransforms();
    world_.Step(dt);

    // Bodies write their pose back, then the contact hooks run.
    for (Rigidbody* rb : bodies_) {
        const physics3d::Rigidbody* state = world_.GetBody(rb->body_);
        if (!state) continue;
        Transform* t = rb->transform();
        // Very slow motion is not lost, because the synced pose stays put until a write. At
        // 0.000004 per step the third step reaches 0.000012, passes the tolerance and is written.
        if (PoseMoved(state->position, rb->syncedPosition_)) t->setPosition(state->position);
        if (RotationMoved(state->rotation, rb->syncedRotation_)) t->setRotation(state->rotation);
        // Reads the transform back instead of copying the state: a pose set under a parent may
        // come back slightly rounded, and the next SyncTransforms must compare with that same
        // value.
        rb->syncedPosition_ = t->position();
        rb->syncedRotation_ = t->rotation();
    }

    std::vector<physics3d::ContactEvent> events;
    // Empties the member first, so an event reported while hooks run cannot disturb the list being
    // walked.
    events.swap(stepEvents_);
    for (const physics3d::ContactEvent& e : events) OnContact(e);
}

// ---------------------------------------------------------------- contacts

void Physics3D::OnContact(const physics3d::ContactEvent& e) {
    using physics3d::ContactEventType;
    bool trigger = e.type == ContactEventType::TriggerEnter || e.type == ContactEventType::TriggerStay ||
                   e.type == ContactEventType::TriggerExit;
    // The ids are not sorted, so stay and exit find their entry only if the world names the pair
    // in the same order as at the enter.
    PairKey key{e.a, e.b};
    // A collider that left the world in an earlier hook of this step is no longer known; its pairs had their
    // exit hooks then.
    Collider3D* a = ColliderOf(e.a);
    Collider3D* b = ColliderOf(e.b);
    if (!a || !b) return;
    auto it = touching_.find(key);
    switch (e.type) {
        case ContactEventType::TriggerEnter:
        case ContactEventType::CollisionEnter: {
            PairState& st = touching_[key];
            // Starts with both entered flags false; Deliver sets them in the map as it reaches
            // each side.
            st = PairState{};
            st.trigger = trigger;
            Deliver(HookKind::Enter, key, st, a, b, e);
            break;
        }
        case ContactEventType::TriggerStay:
        case ContactEventType::CollisionStay:
            // A stay needs a recorded enter of the same kind, so a solid stay never follows a
            // trigger enter.
            if (it == touching_.end() || it->second.trigger != trigger) return;
            Deliver(HookKind::Stay, key, it->second, a, b, e);
            break;
        case ContactEventType::TriggerExit:
        case ContactEventType::CollisionExit: {
            if (it == touching_.end() || it->second.trigger != trigger) return;
            // Copied and erased before the hooks run, so a hook that removes one of the colliders
            // finds no pair and sends no second exit.
            PairState st = it->second;
            touching_.erase(it);
            Deliver(HookKind::Exit, key, st, a, b, e);
            break;
        }
    }
}

// The pair is passed by value because a hook may erase its entry in touching_ during the call.
void Physics3D::Deliver(HookKind kind, PairKey key, PairState pair, Collider3D* a, Collider3D* b,
                        const physics3d::ContactEvent& e) {
    // Enter and stay stop as soon as a hook took either collider out of the world (its exit went out then).
    auto live = [&]() {
        if (kind == HookKind::Exit) return true;
        return ColliderOf(key.first) == a && ColliderOf(key.second) == b && touching_.count(key) > 0;
    };
    Collider3D* sides[2] = {a, b};
    // Both velocities are read before any hook, so a hook that changes one cannot make the two
    // sides disagree.
    Vector3 velocity[2] = {VelocityOf(a), VelocityOf(b)};
    for (int s = 0; s < 2; ++s) {
        if (!live()) return;
        // If a's enter hook disables a, only entered[0] is set: a gets the exit, while b, which
        // never heard of the contact, gets neither hook.
        if (kind == HookKind::Exit && !pair.entered[s]) continue;
        // Set before the hooks, so an exit raised from inside one already counts this side. live()
        // has just found the key, so the lookup adds no entry.
        if (kind == HookKind::Enter) touching_[key].entered[s] = true;
        Collider3D* self = sides[s];
        Collider3D* other = sides[1 - s];
        std::vector<Ref<Component>> recipients = RecipientsOf(self);
        if (pair.trigger) {
            for (auto& r : recipients) {
                if (!live()) return;
                Component* comp = r.get();
                if (!comp) continue;
                if (kind == HookKind::Enter) {
                    comp->OnTriggerEnter(other);
                } else if (kind == HookKind::Stay) {
                    comp->OnTriggerStay(other);
                } else {
                    comp->OnTriggerExit(other);
                }
            }
            continue;
        }
        Collision3D col;
        col.collider = other;
        col.rigidbody = other->attachedRigidbody();
        col.gameObject = col.rigidbody ? col.rigidbody->gameObject() : other->gameObject();
        col.transform = col.gameObject ? col.gameObject->transform() : nullptr;
        // The world reports the approach before the contact was resolved; an exit reads the bodies now.
        if (kind == HookKind::Exit) {
            // Incoming minus receiving: with a at (1,0,0) and b at (3,0,0), a sees (2,0,0) and b
            // sees (-2,0,0).
            col.relativeVelocity = velocity[1 - s] - velocity[s];
        } else {
            // The event is taken as a's velocity minus b's, which is already b's view; a needs it
            // negated.
            col.relativeVelocity = s == 0 ? -e.relativeVelocity : e.relativeVelocity;
        }
        if (kind != HookKind::Exit) {
            // The world's normal points from b towards a; each side sees it pointing towards itself.
            ContactPoint p;
            p.point = e.point;
            p.normal = s == 0 ? e.normal : -e.normal;
            p.thisCollider = self;
            p.otherCollider = other;
            col.contacts.push_back(p);
        }
        for (auto& r : recipients) {
            if (!live()) return;
            Component* comp = r.get();
            if (!comp) continue;
            if (kind == HookKind::Enter) {
                comp->OnCollisionEnter(col);
            } else if (kind == HookKind::Stay) {
                comp->OnCollisionStay(col);
            } else {
                comp->OnCollisionExit(col);
            }
        }
    }
}

void Physics3D::ExitPairsOf(Collider3D& c, physics3d::ColliderId id) {
    // Gathered first, since erasing from touching_ while walking it would invalidate the iterator.
    std::vector<std::pair<PairKey, PairState>> pairs;
    for (auto& [key, st] : touching_)
        if (key.first == id || key.second == id) pairs.emplace_back(key, st);
    for (auto& [key, st] : pairs) touching_.erase(key);
    // The exit hooks go out while the collider still exists; the pairs are already forgotten, so hooks that
    // remove more colliders cannot send them twice.
    physics3d::ContactEvent none;
    // The leaving collider is no longer in the id map, so it is passed in directly. The empty
    // event will do because Deliver reads none of its fields on an exit.
    for (auto& [key, st] : pairs) {
        Collider3D* a = key.first == id ? &c : ColliderOf(key.first);
        Collider3D* b = key.second == id ? &c : ColliderOf(key.second);
        if (a && b) Deliver(HookKind::Exit, key, st, a, b, none);
    }
}

// ---------------------------------------------------------------- queries

bool Physics3D::TriggersFor(QueryTriggerInteraction q) const {
    switch (q) {
        case QueryTriggerInteraction::Ignore:
            return false;
        case QueryTriggerInteraction::Collide:
            return true;
        default:
            // UseGlobal reads the setting at the time of the query, so a change takes effect with
            // the next call.
            return queriesHitTriggers;
    }
}

RaycastHit Physics3D::MakeHit(const physics3d::RaycastHit& h) const {
    RaycastHit out;
    // An id without a component gives a null collider, and RaycastAll drops that hit.
    out.collider = ColliderOf(h.collider);
    if (out.collider) {
        out.rigidbody = out.collider->attachedRigidbody();
        out.transform = out.collider->transform();
    }
    out.point = h.point;
    out.normal = h.normal;
    out.distance = h.distance;
    return out;
}

std::vector<RaycastHit> Physics3D::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                              int layerMask, QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> out;
    // Zero and infinity are valid distances. Rejected values return before the sync, which
    // rebuilds colliders and is the costly part.
    if (std::isnan(maxDistance) || maxDistance < 0.0f) return out;
    SyncTransforms();
    for (const physics3d::RaycastHit& h : world_.RaycastAll(
             origin, direction, maxDistance, static_cast<std::uint32_t>(layerMask), TriggersFor(triggers))) {
        RaycastHit hit = MakeHit(h);
        if (hit.collider) out.push_back(hit);
    }
    return out;
}

bool Physics3D::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                        QueryTriggerInteraction triggers) {
    // Gathers all hits and takes the first, so it relies on the world returning them nearest
    // first; nothing is sorted here.
    std::vector<RaycastHit> hits = RaycastAll(origin, direction, maxDistance, layerMask, triggers);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

std::vector<Collider3D*> Physics3D::OverlapSphere(Vector3 center, float radius, int layerMask,
                                                  QueryTriggerInteraction triggers) {
    std::vector<Collider3D*> out;
    // Refuses NaN as well as negative radii; zero passes and tests a single point.
    if (!(radius >= 0.0f)) return out;
    SyncTransforms();
    // One slot for each registered collider plus one, so the buffer is never empty.
    std::vector<physics3d::ColliderId> ids(colliders_.size() + 1);
    int n = world_.OverlapSphere(center, radius, ids, static_cast<std::uint32_t>(layerMask),
                                 TriggersFor(triggers));
    for (int i = 0; i < n; ++i)
        if (Collider3D* c = ColliderOf(ids[static_cast<size_t>(i)])) out.push_back(c);
    return out;
}

SceneObject* Physics3D::PickAtScreenPoint(Engine& engine, Vector2 screenPoint) {
    Camera* cam = Camera::main(engine);
    if (!cam || colliders_.empty()) return nullptr;
    Ray ray = cam->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f});
    // Measured between the clip planes: near 0.3 and far 1000 give 999.7. The clamp keeps a far
    // plane set below the near one from giving a negative distance.
    float reach = std::max(0.0f, cam->farClipPlane - cam->nearClipPlane);
    RaycastHit hit;
    // Only layers the camera draws can be picked. Collide counts triggers even when
    // queriesHitTriggers is off.
    if (!Raycast(ray.origin, ray.direction, hit, reach, cam->cullingMask & kDefaultRaycastLayers,
                 QueryTriggerInteraction::Collide))
        return nullptr;
    // Not null after a hit, because RaycastAll keeps only hits that have a collider component.
    return hit.collider->gameObject();
}

}  // namespace engine
