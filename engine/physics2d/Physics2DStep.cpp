/*
 * Advances the Box2D world by one fixed step and keeps it in agreement with the scene's
 * transforms. Before the solver runs, poses changed by game code, planned moves, collider changes
 * and missing joints are pushed into Box2D. Afterwards body poses go back to the transforms,
 * overloaded joints break, and contacts are dispatched last. The synced pose kept on bodies and
 * colliders is what tells a move made by game code from one made by the simulation, so both halves
 * of the step have to keep it current.
 */
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/detail/Physics2DImpl.h"

namespace engine {

// ---------------------------------------------------------------- the step

void Physics2D::FixedStep(Engine& engine, float dt) {
    Impl& m = *impl_;
    if (dt <= 0) return;
    // Bodies: transforms moved by game code teleport their bodies; planned moves become velocities.
    for (Rigidbody2D* rb : m.bodies) {
        // Used without a null check: a Rigidbody2D must own a b2Body for as long as it is listed
        // in m.bodies.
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
            // The planned move borrows the body's velocity for this step only; the saved values
            // are put back once the solver has run.
            rb->savedVelocity_ = FromB2(b->GetLinearVelocity());
            rb->savedAngularVelocity_ = b->GetAngularVelocity();
            // The whole gap is to be covered in one step: a target 0.1 units away with dt 0.02
            // gives a speed of 5 units per second. Moving by velocity lets the solver see the
            // motion and push other bodies, which a teleport would not.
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
            // Zeroing the velocity is not enough, because contacts can still push the body along a
            // frozen axis during the step. The coordinate is recorded here and restored after the
            // solver.
            rb->frozenPosition_ = FromB2(b->GetPosition());
            b2Vec2 v = b->GetLinearVelocity();
            if (HasConstraint(rb->constraints_, RigidbodyConstraints2D::FreezePositionX)) v.x = 0;
            if (HasConstraint(rb->constraints_, RigidbodyConstraints2D::FreezePositionY)) v.y = 0;
            b->SetLinearVelocity(v);
        }
        if (rb->detection_ == CollisionDetectionMode2D::Continuous) {
            // Swept against other moving bodies only while it moves fast enough to pass through one in a
            // step: a body at rest in a pile would otherwise be woken by its neighbours' sweeps and never
            // sleep. Static and kinematic shapes stop it at any speed.
            b2Vec2 v = b->GetLinearVelocity();
            // Compares squared distances to avoid a square root: 10 units per second with dt 0.02
            // travels 0.2 units, so 0.04 is tested against kBulletStep squared. This replaces the
            // flag that ApplySettings set.
            b->SetBullet(b->IsAwake() && v.LengthSquared() * dt * dt > kBulletStep * kBulletStep);
        }
    }

    // Colliders: a new body above, a moved child, a new scale, layer or material.
    std::vector<Collider2D*> rebuild;
    for (Collider2D* c : m.colliders) {
        SceneObject* obj = c->gameObject();
        Transform* t = obj->transform();
        Rigidbody2D* rb = Impl::NearestBody(obj);
        Vector3 ls = t->lossyScale();
        // Scale is baked into the shapes when they are built, and fixtures belong to one body, so
        // a change of either cannot be patched in place.
        bool changed = rb != c->attached_.get() || std::fabs(ls.x - c->builtScale_.x) > kPoseEpsilon ||
                       std::fabs(ls.y - c->builtScale_.y) > kPoseEpsilon;
        // A collider on a child object is placed in its body's frame, so only the pose relative to
        // the body counts and moving both together costs no rebuild. With the body at (2, 0)
        // turned 90 degrees and the child at (2, 1), the offset (0, 1) turned back by 90 degrees
        // is (1, 0).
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
        // A collider with its own body can be teleported with its fixtures intact. Colliders on a
        // Rigidbody2D skip this, since the loop above has already moved that body.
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
                        // Returning true keeps the query going; false would stop it at the first
                        // fixture.
                        return true;
                    }
                } waker;
                // The boxes are read after SetTransform, so they describe the new place. They are
                // bounds rather than exact shapes, so a body that is merely close may be woken
                // too.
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
        // The collider's own material wins, then the body's, then the default. The pointer
        // comparison below catches a swapped material, the revision catches a setter called on the
        // same one.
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
                // Box2D mixes friction and restitution once, when a contact is created, so
                // existing contacts would keep the old values. The list covers the whole body,
                // hence the check that this collider takes part.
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
    // Joints without a b2Joint get an attempt on each step, before the solver, so that a new one
    // already acts in this step.
    for (Joint2D* j : m.joints)
        if (!j->joint_) TryCreateJoint(*j);

    m.world.Step(dt, velocityIterations, positionIterations);

    // Bodies write their pose back.
    for (Rigidbody2D* rb : m.bodies) {
        b2Body* b = rb->body_;
        if (rb->hasMoveTarget_ || rb->hasRotateTarget_) {
            // Contacts or damping may have kept the body short of its target, so it is placed
            // there exactly. A part without a target keeps the solver's result.
            b2Vec2 pos = rb->hasMoveTarget_ ? ToB2(rb->moveTarget_) : b->GetPosition();
            float ang = rb->hasRotateTarget_ ? rb->rotateTarget_ * Mathf::Deg2Rad : b->GetAngle();
            b->SetTransform(pos, ang);
            if (rb->hasMoveTarget_) b->SetLinearVelocity(ToB2(rb->savedVelocity_));
            if (rb->hasRotateTarget_) b->SetAngularVelocity(rb->savedAngularVelocity_);
            rb->hasMoveTarget_ = rb->hasRotateTarget_ = false;
        }
        if (HasConstraint(rb->constraints_, RigidbodyConstraints2D::FreezePositionX) ||
            HasConstraint(rb->constraints_, RigidbodyConstraints2D::FreezePositionY)) {
            // Runs after the planned move, so a frozen axis wins over a MovePosition target.
            b2Vec2 pos = b->GetPosition();
            if (HasConstraint(rb->constraints_, RigidbodyConstraints2D::FreezePositionX))
                pos.x = rb->frozenPosition_.x;
            if (HasConstraint(rb->constraints_, RigidbodyConstraints2D::FreezePositionY))
                pos.y = rb->frozenPosition_.y;
            b->SetTransform(pos, b->GetAngle());
        }
        if (b->GetType() == b2_staticBody || !b->IsEnabled()) continue;
        b2Vec2 pos = b->GetPosition();
        // A body that slept through the step is where its transform already is.
        if (!b->IsAwake() && std::fabs(pos.x - rb->syncedPosition_.x) <= kPoseEpsilon &&
            std::fabs(pos.y - rb->syncedPosition_.y) <= kPoseEpsilon &&
            std::fabs(b2conv::AngleGap(b->GetAngle() * Mathf::Rad2Deg, rb->syncedAngle_)) <= kAngleEpsilon)
            continue;
        Transform* t = rb->transform();
        Vector3 old = t->position();
        t->setPosition({pos.x, pos.y, old.z});
        Vector3 e = t->eulerAngles();
        t->setRotation(Quaternion::Euler(e.x, e.y, b->GetAngle() * Mathf::Rad2Deg));
        // Read back from the transform instead of copied from the body: rounding in the rotation
        // conversion would otherwise look like a move by game code on the next step.
        rb->syncedPosition_ = t->position();
        rb->syncedAngle_ = b2conv::ZAngleDegrees(*t);
    }

    // Joints past their limits break.
    std::vector<Ref<Joint2D>> broken;
    // Box2D stores joint impulses; multiplying by 1/dt turns them into forces. An impulse of 0.5
    // at dt 0.02 is a force of 25.
    float invDt = 1.0f / dt;
    for (Joint2D* j : m.joints) {
        if (!j->joint_) continue;
        j->reactionForce_ = FromB2(j->joint_->GetReactionForce(invDt));
        j->reactionTorque_ = j->joint_->GetReactionTorque(invDt);
        if (j->reactionForce_.magnitude() > j->breakForce_ ||
            std::fabs(j->reactionTorque_) > j->breakTorque_) {
            DestroyJointNow(*j);
            j->broken_ = true;
            // Callbacks wait until this loop is over, because game code may create or destroy
            // joints and so change m.joints.
            broken.emplace_back(j);
        }
    }
    for (auto& ref : broken) {
        Joint2D* j = ref.get();
        if (!j) continue;
        if (SceneObject* obj = j->gameObject()) {
            // Receivers may add or remove components, so the loop runs over a copy of references
            // instead of the live list.
            std::vector<Ref<Component>> comps;
            for (auto& c : obj->components())
                if (c->IsAlive()) comps.emplace_back(c.get());
            for (auto& r : comps)
                if (auto* rec = dynamic_cast<JointBreakReceiver2D*>(r.get())) rec->OnJointBreak2D(j);
        }
        // A receiver may have destroyed the joint, so the reference is tested before j is used
        // again, and once more after onJointBreak.
        if (!ref) continue;
        if (j->onJointBreak) j->onJointBreak(*j);
        if (ref) engine.Destroy(j);
    }

    m.DispatchContacts();
}
}  // namespace engine
