/*
 * Ties Rigidbody2D and Collider2D components to Box2D bodies and fixtures. A collider's fixtures
 * sit on the body of the nearest rigidbody, or on a static body of its own when there is none.
 * Adding or removing a rigidbody therefore sends the affected colliders through RebuildCollider,
 * where all fixtures here are made. User data points from Box2D back to the components and is
 * zeroed when an object is taken out. Mass is updated after the shapes change, because it may
 * depend on them.
 */
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/detail/Physics2DImpl.h"

namespace engine {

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
    // The pending velocities used above come from RemoveBody or from before the body existed, so
    // motion survives a remove and a later add.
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
    // Joints that have no Box2D joint yet get another try, since the new body may be the end they
    // lacked. The loop runs over a copy so the list may change meanwhile.
    std::vector<Joint2D*> joints = impl_->joints;
    for (Joint2D* j : joints)
        if (!j->joint_) TryCreateJoint(*j);
}

void Physics2D::RemoveBody(Rigidbody2D& rb) {
    if (!rb.body_) return;
    // Joints go first: Box2D deletes any joint still attached to a body when that body is
    // destroyed.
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
    // Cleared before the rebuilds, so the last line of RebuildCollider finds no body on the old
    // owner and skips its mass update.
    rb.body_ = nullptr;
    std::vector<Collider2D*> attached;
    for (Collider2D* c : impl_->colliders)
        if (c->body_ == body) attached.push_back(c);
    for (Collider2D* c : attached) {
        if (!impl_->Registered(c)) continue;  // a hook of an earlier exit took it out
        SceneObject* o = c->gameObject();
        // Active colliders move to the next body up or to a static body of their own; the rest
        // leave the world.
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
    // SetType recomputes the mass from the fixture densities, so UpdateMass has to come after it
    // or its result would be lost.
    rb.body_->SetType(ToB2Type(rb.bodyType_));
    rb.UpdateMass();
    rb.body_->SetAwake(true);
}

// ---------------------------------------------------------------- colliders

void Physics2D::AddCollider(Collider2D& c) {
    if (c.registered_) return;
    // Must be set before RebuildCollider, which returns at once for an unregistered collider.
    c.registered_ = true;
    c.pairKeys_.clear();  // pairs of a world it took part in before end with that world
    impl_->colliders.push_back(&c);
    RebuildCollider(c);
}

void Physics2D::RemoveCollider(Collider2D& c, bool sendHooks) {
    if (!c.registered_) return;
    // Cleared first, so a hook that removes the same collider again returns at the top.
    c.registered_ = false;
    Rigidbody2D* rb = c.attached_.get();
    // Leave the world first so that hooks see a collider that no longer takes part.
    std::vector<b2Fixture*> fixtures;
    fixtures.swap(c.fixtures_);
    // Contact callbacks ignore fixtures without a collider, so destroying these later leaves the
    // pair counts alone.
    for (b2Fixture* f : fixtures) f->GetUserData().pointer = 0;
    b2Body* own = c.ownsBody_ ? c.body_ : nullptr;
    c.body_ = nullptr;
    c.ownsBody_ = false;
    c.attached_.reset();
    // Destroying an owned body takes its fixtures along. On a shared body only this collider's
    // fixtures may go.
    if (own) {
        impl_->KillBody(own);
    } else {
        for (b2Fixture* f : fixtures) impl_->KillFixture(f);
    }
    if (rb) {
        // During dispatch the killed fixtures are still on the body, so the mass update waits
        // until FlushDeferred has destroyed them.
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
    // Needed because the old fixtures lose their collider pointer, and EndContact can then no
    // longer count them down.
    impl_->OrphanPairsOf(c);
    std::vector<b2Fixture*> old;
    old.swap(c.fixtures_);
    Rigidbody2D* rb = Impl::NearestBody(obj);
    // The collider had a static body but now has a rigidbody above it: the whole body goes,
    // fixtures included.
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
        // A collider on the body's own object keeps zero offset and angle.
        if (rb->gameObject() != obj) {
            Transform* bt = rb->transform();
            Vector3 bp = bt->position();
            float ba = b2conv::ZAngleDegrees(*bt);
            // World offset turned back by the body's angle. With the object at (3,1) and the body
            // at (1,1) turned 90 degrees, the offset (2,0) becomes (0,-2).
            relPos = b2conv::Rotate(Vector2(p.x - bp.x, p.y - bp.y), -ba * Mathf::Deg2Rad);
            relAngle = b2conv::AngleGap(angle, ba);
        }
    } else {
        // An owned static body is reused and only moved; a new one is made when the collider last
        // sat on a rigidbody or had no body.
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
    // The built values record what the shapes are made from. The material's revision grows with
    // each setter call, so a different number later means friction or bounciness was set since.
    c.builtScale_ = {ls.x, ls.y};
    c.builtLocalPosition_ = relPos;
    c.builtLocalAngle_ = relAngle;
    c.builtLayer_ = obj->layer();
    // The collider's own material wins, then the rigidbody's, then the default, which must exist
    // because mat is dereferenced below.
    const PhysicsMaterial2D* mat = c.material_             ? c.material_.get()
                                   : (rb && rb->material_) ? rb->material_.get()
                                                           : defaultMaterial_.get();
    c.builtMaterial_ = mat;
    c.builtMaterialRevision_ = mat->revision();

    std::vector<Collider2D::ShapePart> parts;
    c.BuildShapes(parts, c.builtScale_);
    float rad = relAngle * Mathf::Deg2Rad;
    // Turns first, then shifts. With relPos (0,-2) and an angle of -90 degrees, the point (1,0)
    // becomes (0,-1) and ends at (0,-3).
    auto toBody = [&](Vector2 q) { return ToB2(relPos + b2conv::Rotate(q, rad)); };

    // One definition serves all parts. Box2D clones the shape in CreateFixture, so the local
    // shapes below may go out of scope.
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
                // Each break in these checks skips just this part; the loop goes on with the next.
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
                // The sum is twice the signed area, and fabs accepts either winding. A square with
                // sides of 0.002 gives 0.000008, below the limit, and is skipped.
                for (size_t i = 0; i < v.size(); ++i) area2 += b2Cross(v[i], v[(i + 1) % v.size()]);
                if (std::fabs(area2) < 1e-5f) break;
                b2PolygonShape shape;
                shape.Set(v.data(), static_cast<int32>(v.size()));
                // Without a radius of its own the polygon keeps Box2D's default skin.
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
        // Woken so that a sleeping body reacts to its new shapes.
        rb->body_->SetAwake(true);
    }
    // A previous owner that still has a body has lost these shapes, so its mass is updated too.
    if (oldRb && oldRb != rb && oldRb->body_) oldRb->UpdateMass();
}
}  // namespace engine
