/*
 * Presents a Box2D body as a component, with degrees outside and radians inside Box2D. Enabling
 * registers it with Physics2D and disabling removes it; in between, setters write through to the
 * b2Body. Settings also live in fields, so they can be changed while there is no body, whereas
 * forces are dropped then. MovePosition and MoveRotation only record targets, which
 * Physics2D::FixedStep carries out.
 */
#include "engine/physics2d/Rigidbody2D.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/detail/Box2DConvert.h"
#include "engine/scene/SceneObject.h"

namespace engine {

using b2conv::FromB2;
using b2conv::ToB2;

Rigidbody2D::~Rigidbody2D() {
    // If a body is still present here, it has to leave the world before this object's memory goes
    // away.
    if (body_)
        if (Physics2D* w = world()) w->RemoveBody(*this);
}

Physics2D* Rigidbody2D::world() const {
    // May return null, so callers test the result before using it.
    return gameObject() ? engine().FindSystem<Physics2D>() : nullptr;
}

void Rigidbody2D::OnEnable() {
    engine().System<Physics2D>().AddBody(*this);
}

void Rigidbody2D::OnDisable() {
    if (Physics2D* w = world()) w->RemoveBody(*this);
}

// Writes all the settings each time, so a setter can change its field and call this. Without a
// body it does nothing, and the fields keep the values.
void Rigidbody2D::ApplySettings() {
    if (!body_) return;
    body_->SetGravityScale(gravityScale_);
    body_->SetLinearDamping(drag_);
    body_->SetAngularDamping(angularDrag_);
    body_->SetFixedRotation(freezeRotation());
    body_->SetBullet(detection_ == CollisionDetectionMode2D::Continuous);
    body_->SetSleepingAllowed(sleepMode_ != RigidbodySleepMode2D::NeverSleep);
}

// Box2D first computes mass, centre and inertia from the fixtures. Without auto mass the result is
// then scaled to mass_: fixtures giving mass 2 and inertia 0.5 with mass_ 6 have a scale of 3 and
// end with inertia 1.5. The centre stays where the fixtures put it.
void Rigidbody2D::UpdateMass() {
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    body_->ResetMassData();
    if (useAutoMass_) return;
    b2MassData md;
    body_->GetMassData(&md);
    if (md.mass > 0 && body_->GetFixtureList()) {
        float scale = mass_ / md.mass;
        md.I *= scale;
        md.mass = mass_;
    } else {
        // Without fixtures there is nothing to scale, so the body becomes a point mass at its
        // origin. Zero inertia means that torques do not turn it.
        md.mass = mass_;
        md.center.SetZero();
        md.I = 0;
    }
    body_->SetMassData(&md);
}

void Rigidbody2D::setBodyType(RigidbodyType2D type) {
    if (type == bodyType_) return;
    bodyType_ = type;
    if (Physics2D* w = world()) w->BodyTypeChanged(*this);
}

void Rigidbody2D::setSimulated(bool value) {
    simulated_ = value;
    if (body_) body_->SetEnabled(value);
}

Vector2 Rigidbody2D::velocity() const {
    // Without a body the last value set is returned.
    return body_ ? FromB2(body_->GetLinearVelocity()) : pendingVelocity_;
}

void Rigidbody2D::setVelocity(Vector2 v) {
    pendingVelocity_ = v;
    if (body_) body_->SetLinearVelocity(ToB2(v));
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * Mathf::Rad2Deg : pendingAngularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    pendingAngularVelocity_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

void Rigidbody2D::setGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_) {
        body_->SetGravityScale(scale);
        // A sleeping body is not integrated and would ignore the new gravity until something else
        // woke it.
        body_->SetAwake(true);
    }
}

void Rigidbody2D::setDrag(float value) {
    // Negative damping would speed the body up, so it is clamped to zero.
    drag_ = std::max(0.0f, value);
    ApplySettings();
}

void Rigidbody2D::setAngularDrag(float value) {
    angularDrag_ = std::max(0.0f, value);
    ApplySettings();
}

void Rigidbody2D::setFreezeRotation(bool freeze) {
    int c = static_cast<int>(constraints_);
    // Only the rotation bit changes; frozen position axes stay as they were.
    c = freeze ? (c | static_cast<int>(RigidbodyConstraints2D::FreezeRotation))
               : (c & ~static_cast<int>(RigidbodyConstraints2D::FreezeRotation));
    setConstraints(static_cast<RigidbodyConstraints2D>(c));
}

void Rigidbody2D::setConstraints(RigidbodyConstraints2D c) {
    constraints_ = c;
    ApplySettings();
    // Must follow ApplySettings: when SetFixedRotation changes the flag, Box2D recomputes the mass
    // from the fixtures and the configured mass_ would be lost.
    UpdateMass();
}

float Rigidbody2D::mass() const {
    // With auto mass this is the computed value, not mass_. Other body types have no mass in
    // Box2D, so they report the configured one.
    if (body_ && body_->GetType() == b2_dynamicBody) return body_->GetMass();
    return mass_;
}

void Rigidbody2D::setMass(float kg) {
    // Written as a negation so that NaN, which fails every comparison, is replaced too.
    if (!(kg > 0.0001f)) {
        Log::Warning("Rigidbody2D: mass must be above zero; 0.0001 is used.");
        kg = 0.0001f;
    }
    mass_ = kg;
    UpdateMass();
}

void Rigidbody2D::setUseAutoMass(bool value) {
    useAutoMass_ = value;
    UpdateMass();
}

float Rigidbody2D::inertia() const {
    if (!body_) return 0;
    // Box2D keeps the inertia about the body origin; report it about the centre of mass.
    b2Vec2 c = body_->GetLocalCenter();
    // The parallel axis theorem: inertia 5 about the origin with mass 2 and the centre at (1, 0)
    // gives 5 - 2 * 1 = 3.
    return body_->GetInertia() - body_->GetMass() * b2Dot(c, c);
}

Vector2 Rigidbody2D::centerOfMass() const {
    return body_ ? FromB2(body_->GetLocalCenter()) : Vector2{};
}

Vector2 Rigidbody2D::worldCenterOfMass() const {
    return body_ ? FromB2(body_->GetWorldCenter()) : position();
}

void Rigidbody2D::setCollisionDetectionMode(CollisionDetectionMode2D mode) {
    detection_ = mode;
    ApplySettings();
}

void Rigidbody2D::setSleepMode(RigidbodySleepMode2D mode) {
    sleepMode_ = mode;
    ApplySettings();
}

void Rigidbody2D::setSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material) {
    // Nothing is pushed to the fixtures here; FixedStep compares each collider's material before
    // the solver runs and updates those that differ.
    material_ = std::move(material);
}

Vector2 Rigidbody2D::position() const {
    // The body has precedence, so a transform moved directly by game code shows up here only after
    // the next FixedStep has synced it.
    if (body_) return FromB2(body_->GetPosition());
    return gameObject() ? transform()->position().xy() : Vector2{};
}

void Rigidbody2D::setPosition(Vector2 p) {
    if (!gameObject()) return;
    Transform* t = transform();
    Vector3 old = t->position();
    t->setPosition({p.x, p.y, old.z});
    if (body_) {
        body_->SetTransform(ToB2(p), body_->GetAngle());
        body_->SetAwake(true);
        // Marks the new position as known; otherwise the next FixedStep would take it for an
        // outside move and teleport the body again.
        syncedPosition_ = t->position();
    }
}

float Rigidbody2D::rotation() const {
    if (body_) return body_->GetAngle() * Mathf::Rad2Deg;
    return gameObject() ? b2conv::ZAngleDegrees(*transform()) : 0.0f;
}

void Rigidbody2D::setRotation(float degrees) {
    if (!gameObject()) return;
    Transform* t = transform();
    Vector3 e = t->eulerAngles();
    t->setRotation(Quaternion::Euler(e.x, e.y, degrees));
    if (body_) {
        body_->SetTransform(body_->GetPosition(), degrees * Mathf::Deg2Rad);
        body_->SetAwake(true);
        // Stored as ZAngleDegrees reads it, because FixedStep compares with that function's result
        // and the given degrees may lie outside its range.
        syncedAngle_ = b2conv::ZAngleDegrees(*t);
    }
}

// An impulse changes the velocity at once: 10 on a mass of 2 adds 5. A force acts through the next
// step: 10 on the same mass with dt 0.02 adds 0.1. Both wake the body.
void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (!body_) return;
    if (mode == ForceMode2D::Impulse) {
        body_->ApplyLinearImpulseToCenter(ToB2(force), true);
    } else {
        body_->ApplyForceToCenter(ToB2(force), true);
    }
}

void Rigidbody2D::AddRelativeForce(Vector2 localForce, ForceMode2D mode) {
    if (!body_) return;
    AddForce(FromB2(body_->GetWorldVector(ToB2(localForce))), mode);
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode) {
    if (!body_) return;
    if (mode == ForceMode2D::Impulse) {
        // Applied away from the centre of mass, this changes the spin as well as the velocity.
        body_->ApplyLinearImpulse(ToB2(force), ToB2(worldPoint), true);
    } else {
        body_->ApplyForce(ToB2(force), ToB2(worldPoint), true);
    }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!body_) return;
    if (mode == ForceMode2D::Impulse) {
        body_->ApplyAngularImpulse(torque, true);
    } else {
        body_->ApplyTorque(torque, true);
    }
}

// A later call before the step replaces the target. FixedStep clears the flag, so continuous
// motion needs a new call for each step.
void Rigidbody2D::MovePosition(Vector2 target) {
    hasMoveTarget_ = true;
    moveTarget_ = target;
    if (body_) body_->SetAwake(true);
}

void Rigidbody2D::MoveRotation(float degrees) {
    hasRotateTarget_ = true;
    rotateTarget_ = degrees;
    if (body_) body_->SetAwake(true);
}

Vector2 Rigidbody2D::GetPointVelocity(Vector2 worldPoint) const {
    return body_ ? FromB2(body_->GetLinearVelocityFromWorldPoint(ToB2(worldPoint))) : Vector2{};
}

void Rigidbody2D::Sleep() {
    if (body_) body_->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
    if (body_) body_->SetAwake(true);
}

bool Rigidbody2D::IsSleeping() const {
    // No body counts as sleeping.
    return body_ ? !body_->IsAwake() : true;
}

bool Rigidbody2D::IsTouching(const Collider2D* collider) const {
    Physics2D* w = world();
    if (!w || !collider || !body_) return false;
    for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) {
        auto* mine = reinterpret_cast<const Collider2D*>(f->GetUserData().pointer);
        if (mine && w->AreTouching(mine, collider)) return true;
    }
    return false;
}

bool Rigidbody2D::IsTouchingLayers(int layerMask) const {
    if (!body_) return false;
    for (b2ContactEdge* e = body_->GetContactList(); e; e = e->next) {
        // Box2D keeps a contact as soon as two bounding boxes overlap, so the shapes themselves
        // may still be apart.
        if (!e->contact->IsTouching()) continue;
        b2Fixture* fa = e->contact->GetFixtureA();
        // This body can be on either side of the contact; the fixture on the other side is the one
        // whose layer matters.
        b2Fixture* other = fa->GetBody() == body_ ? e->contact->GetFixtureB() : fa;
        auto* c = reinterpret_cast<const Collider2D*>(other->GetUserData().pointer);
        if (c && c->gameObject() && LayerMask(layerMask).Contains(c->gameObject()->layer())) return true;
    }
    return false;
}

int Rigidbody2D::attachedColliderCount() const {
    if (!body_) return 0;
    // A collider can own several fixtures: a concave polygon cut into four triangles has four but
    // is counted once.
    std::vector<const void*> seen;
    for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) {
        const void* c = reinterpret_cast<const void*>(f->GetUserData().pointer);
        if (c && std::find(seen.begin(), seen.end(), c) == seen.end()) seen.push_back(c);
    }
    return static_cast<int>(seen.size());
}

}  // namespace engine
