/*
 * Drives an inner capsule controller from a component. OnEnable creates it and registers its
 * collider. Move and SimpleMove first pull in a transform that game code moved, run the inner
 * move, then hand over to FinishMove, which copies the result to the transform and sends the hit
 * hooks. Settings live in this component's fields and ApplySettings pushes them together, so they
 * can change while no inner controller exists. syncedPosition_ tells a teleport by game code from
 * the controller's own movement.
 */
#include "engine/physics3d/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics3d/ControllerColliderHit.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/physics3d/detail/CharacterController.h"
#include "engine/scene/SceneObject.h"

namespace engine {

CharacterController::CharacterController() = default;

CharacterController::~CharacterController() {
    if (isInWorld())
        if (Physics3D* w = world()) w->RemoveCollider(*this);
    ReleaseController();
}

void CharacterController::OnEnable() {
    if (inner_) return;
    Physics3D& w = engine().System<Physics3D>();
    Vector3 p = transform()->position();
    inner_ = std::make_unique<physics3d::CharacterController>(w.world(), p,
                                                              static_cast<std::uint64_t>(GetInstanceID()));
    // Hits are only queued here; FinishMove sends them once the inner move is over and the
    // transform is up to date.
    inner_->SetHitCallback([this](const physics3d::ControllerColliderHit& h) { pendingHits_.push_back(h); });
    syncedPosition_ = p;
    ApplySettings();
    w.AddControllerCollider(*this, inner_->colliderId());
}

void CharacterController::OnDisable() {
    // The collider leaves the world while inner_ still exists; only then is the controller
    // released.
    if (Physics3D* w = world()) w->RemoveCollider(*this);
    ReleaseController();
}

void CharacterController::ReleaseController() {
    inner_.reset();
    pendingHits_.clear();
}

void CharacterController::ApplySettings() {
    if (!inner_) return;
    inner_->SetRadius(radius_);
    inner_->SetHeight(height_);
    inner_->SetCenter(center());
    inner_->SetSlopeLimit(slopeLimit_);
    inner_->SetStepOffset(stepOffset_);
    inner_->SetSkinWidth(skinWidth_);
    if (SceneObject* o = gameObject()) {
        int layer = o->layer();
        if (layer >= 0 && layer < 32) inner_->SetLayer(layer);
    }
}

void CharacterController::PullTransform() {
    if (!inner_ || !gameObject()) return;
    Vector3 p = transform()->position();
    // Squared length: a shift of up to 1e-5 units does not count as a teleport.
    if ((p - syncedPosition_).sqrMagnitude() > 1e-10f) inner_->SetPosition(p);
    syncedPosition_ = p;
    int layer = gameObject()->layer();
    if (layer >= 0 && layer < 32) inner_->SetLayer(layer);
}

void CharacterController::setRadius(float r) {
    radius_ = std::max(1e-3f, std::fabs(r));
    ApplySettings();
}
void CharacterController::setHeight(float h) {
    height_ = std::max(0.0f, h);
    ApplySettings();
}
void CharacterController::setSlopeLimit(float degrees) {
    slopeLimit_ = Mathf::Clamp(degrees, 0.0f, 180.0f);
    ApplySettings();
}
void CharacterController::setStepOffset(float offset) {
    stepOffset_ = std::max(0.0f, offset);
    ApplySettings();
}
void CharacterController::setSkinWidth(float width) {
    skinWidth_ = std::max(1e-4f, width);
    ApplySettings();
}

// The scale is ignored, matching ApplySettings, which passes the same unscaled values to the inner
// controller.
void CharacterController::BuildShape(physics3d::Collider& out, Vector3) const {
    out.shape = physics3d::ShapeType::Capsule;
    out.radius = radius_;
    out.height = height_;
    out.direction = 1;
    out.center = center();
}

CollisionFlags CharacterController::Move(Vector3 motion) {
    if (!inner_) {
        Log::Warning("CharacterController.Move called on a controller that is not active.");
        return flags_;
    }
    PullTransform();
    pendingHits_.clear();
    inner_->Move(motion);
    FinishMove();
    return flags_;
}

bool CharacterController::SimpleMove(Vector3 speed) {
    if (!inner_) {
        Log::Warning("CharacterController.SimpleMove called on a controller that is not active.");
        return isGrounded();
    }
    PullTransform();
    pendingHits_.clear();
    inner_->SimpleMove(speed, engine().time().deltaTime);
    FinishMove();
    return isGrounded();
}

void CharacterController::FinishMove() {
    flags_ = static_cast<CollisionFlags>(inner_->collisionFlags());
    transform()->setPosition(inner_->position());
    // Read back from the transform, not from inner_, so that rounding there does not look like a
    // teleport in the next PullTransform.
    syncedPosition_ = transform()->position();
    float dt = engine().time().deltaTime;
    // A move of 0.1 units in a 0.02 s frame gives 5 units per second; a frame with no elapsed time
    // gives zero.
    velocity_ = dt > 0.0f ? inner_->lastMove() / dt : Vector3{};

    std::vector<physics3d::ControllerColliderHit> hits;
    // The swap gives this loop its own list, since a hook that calls Move clears and refills
    // pendingHits_.
    hits.swap(pendingHits_);
    Physics3D* w = world();
    if (!w || hits.empty()) return;
    // A hook may move, disable or destroy the controller or the colliders it hit.
    Ref<CharacterController> self(this);
    for (const physics3d::ControllerColliderHit& h : hits) {
        // self is tested first, since the members after it may be read only while the controller
        // lives.
        if (!self || !gameObject() || !gameObject()->activeInHierarchy()) return;
        Collider3D* col = w->ColliderOf(h.collider);
        if (!col) continue;
        ControllerColliderHit hit;
        hit.controller = this;
        hit.collider = col;
        hit.rigidbody = col->attachedRigidbody();
        hit.gameObject = col->gameObject();
        hit.transform = col->transform();
        hit.point = h.point;
        hit.normal = h.normal;
        hit.moveDirection = h.moveDirection;
        hit.moveLength = h.moveLength;
        // Collected before the hooks run, because a hook may add or remove components while the
        // list is walked.
        std::vector<Ref<Component>> recipients;
        for (auto& c : gameObject()->components())
            if (c->IsAlive()) recipients.emplace_back(c.get());
        for (auto& r : recipients) {
            // Once the hit collider has left the world, the remaining components are not told of
            // it.
            if (!self || !w->ColliderOf(h.collider)) break;
            if (Component* comp = r.get()) comp->OnControllerColliderHit(hit);
        }
    }
}

}  // namespace engine
