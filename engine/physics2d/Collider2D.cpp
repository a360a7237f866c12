/*
 * Connects a collider component to its Box2D fixtures and answers geometric and contact queries
 * from them. Enabling hands the collider to the physics world, which owns the bookkeeping fields;
 * shape setters then ask that world for a rebuild, and disabling takes the collider out. Queries
 * walk the fixtures and their child shapes, because one collider may consist of several pieces,
 * and have a defined answer while there are none. Material values are looked up on each call and
 * not stored here.
 */
#include "engine/physics2d/Collider2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PhysicsMaterial2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics2d/detail/Box2DConvert.h"
#include "engine/scene/SceneObject.h"

namespace engine {

using b2conv::FromB2;
using b2conv::ToB2;

Collider2D::~Collider2D() {
    // Normally gone from the world in OnDisable; this covers a world that is still around at teardown.
    if (registered_)
        if (Physics2D* w = world()) w->RemoveCollider(*this, false);
}

// Null when the component has no object or the engine has no physics system; callers have to test
// for it.
Physics2D* Collider2D::world() const {
    return gameObject() ? engine().FindSystem<Physics2D>() : nullptr;
}

void Collider2D::OnEnable() {
    engine().System<Physics2D>().AddCollider(*this);
}

void Collider2D::OnDisable() {
    if (Physics2D* w = world()) w->RemoveCollider(*this);
}

void Collider2D::ShapeChanged() {
    // Before registration there is no shape to rebuild, so setters only store their values.
    if (!registered_) return;
    if (Physics2D* w = world()) w->RebuildCollider(*this);
}

void Collider2D::setOffset(Vector2 o) {
    offset_ = o;
    ShapeChanged();
}

void Collider2D::setIsTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

void Collider2D::setSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material) {
    // Picked up before the next step.
    material_ = std::move(material);
}

void Collider2D::setDensity(float d) {
    density_ = std::max(0.0f, d);
    // b2Fixture::SetDensity does not recompute the body's mass, so the rigidbody has to update it
    // afterwards.
    for (b2Fixture* f : fixtures_) f->SetDensity(density_);
    if (Rigidbody2D* rb = attached_.get()) rb->UpdateMass();
}

float Collider2D::friction() const {
    if (material_) return material_->friction();
    if (Rigidbody2D* rb = attached_.get())
        if (rb->sharedMaterial()) return rb->sharedMaterial()->friction();
    Physics2D* w = world();
    return w ? w->defaultMaterial()->friction() : 0.4f;
}

float Collider2D::bounciness() const {
    if (material_) return material_->bounciness();
    if (Rigidbody2D* rb = attached_.get())
        if (rb->sharedMaterial()) return rb->sharedMaterial()->bounciness();
    Physics2D* w = world();
    return w ? w->defaultMaterial()->bounciness() : 0.0f;
}

Bounds Collider2D::bounds() const {
    Bounds out;
    if (fixtures_.empty()) {
        if (gameObject()) out.center = transform()->position();
        return out;
    }
    // Starting from a real box matters: starting from a zero box would stretch the result to the
    // world origin.
    b2AABB box = fixtures_.front()->GetAABB(0);
    for (b2Fixture* f : fixtures_)
        for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) box.Combine(f->GetAABB(i));
    // Polygons carry a thin skin (0.01), which the bounds include.
    b2Vec2 c = box.GetCenter(), e = box.GetExtents();
    out.center = {c.x, c.y, gameObject() ? transform()->position().z : 0.0f};
    out.extents = {e.x, e.y, 0};
    return out;
}

bool Collider2D::OverlapPoint(Vector2 p) const {
    for (b2Fixture* f : fixtures_)
        if (f->TestPoint(ToB2(p))) return true;
    return false;
}

namespace {

// The best pair found so far, in world space. Infinity means nothing has been measured, so the
// first finite distance replaces it.
struct ShapeDistance {
    float distance = std::numeric_limits<float>::infinity();
    b2Vec2 a{0, 0};
    b2Vec2 b{0, 0};
};

// b2Distance compares two convex proxies, so each child of the fixture's shape is measured in turn
// and the nearest result kept. Point a lies on fa, point b on the other proxy.
ShapeDistance Closest(const b2Fixture* fa, const b2DistanceProxy& other, const b2Transform& otherXf) {
    ShapeDistance best;
    const b2Shape* shape = fa->GetShape();
    for (int32 i = 0; i < shape->GetChildCount(); ++i) {
        b2DistanceInput in;
        in.proxyA.Set(shape, i);
        in.proxyB = other;
        in.transformA = fa->GetBody()->GetTransform();
        in.transformB = otherXf;
        // Without the radii a circle would count as its bare centre point.
        in.useRadii = true;
        b2SimplexCache cache;
        // An empty cache makes b2Distance start afresh; it must be set because the cache is read
        // as input.
        cache.count = 0;
        b2DistanceOutput out;
        b2Distance(&out, &cache, &in);
        if (out.distance < best.distance) {
            best.distance = out.distance;
            best.a = out.pointA;
            best.b = out.pointB;
        }
    }
    return best;
}

}  // namespace

Vector2 Collider2D::ClosestPoint(Vector2 p) const {
    if (fixtures_.empty() || OverlapPoint(p)) return p;
    b2Vec2 point = ToB2(p);
    b2DistanceProxy proxy;
    // The query point becomes a shape with one vertex and no radius. The proxy keeps a pointer to
    // it, so point has to live until the loop is done. The identity transform fits because the
    // point is already in world space.
    proxy.Set(&point, 1, 0.0f);
    b2Transform id;
    id.SetIdentity();
    ShapeDistance best;
    for (b2Fixture* f : fixtures_) {
        ShapeDistance d = Closest(f, proxy, id);
        if (d.distance < best.distance) best = d;
    }
    return FromB2(best.a);
}

ColliderDistance2D Collider2D::Distance(const Collider2D* other) const {
    ColliderDistance2D out;
    // The untouched result has isValid false, which covers a null or identical collider and one
    // without fixtures.
    if (!other || other == this || fixtures_.empty() || other->fixtures_.empty()) return out;
    ShapeDistance best;
    for (b2Fixture* fb : other->fixtures_) {
        const b2Shape* shape = fb->GetShape();
        for (int32 i = 0; i < shape->GetChildCount(); ++i) {
            b2DistanceProxy proxy;
            proxy.Set(shape, i);
            // Each child of the other collider is measured against each fixture here; Closest goes
            // through the children on this side. Two capsules of three pieces each take 9
            // measurements.
            for (b2Fixture* fa : fixtures_) {
                ShapeDistance d = Closest(fa, proxy, fb->GetBody()->GetTransform());
                if (d.distance < best.distance) best = d;
            }
        }
    }
    // The distance is still infinite if no pair gave a result.
    out.isValid = std::isfinite(best.distance);
    out.pointA = FromB2(best.a);
    out.pointB = FromB2(best.b);
    out.distance = best.distance;
    out.normal = (out.pointB - out.pointA).normalized();
    out.isOverlapped = best.distance <= 0.0f;
    if (out.isOverlapped) {
        // The distance routine stops at contact; report the overlap as touching at zero.
        out.distance = 0.0f;
    }
    return out;
}

bool Collider2D::IsTouching(const Collider2D* other) const {
    Physics2D* w = world();
    return w && w->AreTouching(this, other);
}

bool Collider2D::IsTouchingLayers(int layerMask) const {
    if (!body_) return false;
    for (const b2ContactEdge* e = body_->GetContactList(); e; e = e->next) {
        const b2Contact* contact = e->contact;
        // Box2D lists a contact as soon as the bounding boxes overlap, so the shapes themselves
        // may still be apart.
        if (!contact->IsTouching()) continue;
        auto* a = reinterpret_cast<const Collider2D*>(
            const_cast<b2Fixture*>(contact->GetFixtureA())->GetUserData().pointer);
        auto* b = reinterpret_cast<const Collider2D*>(
            const_cast<b2Fixture*>(contact->GetFixtureB())->GetUserData().pointer);
        // The list belongs to the body, which may carry several colliders. This one can be on
        // either side of a contact, and contacts of its siblings give null and are skipped.
        const Collider2D* other = a == this ? b : (b == this ? a : nullptr);
        if (other && other->gameObject() && LayerMask(layerMask).Contains(other->gameObject()->layer()))
            return true;
    }
    return false;
}

}  // namespace engine
