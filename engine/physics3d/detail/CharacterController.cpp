/*
 * Moves an upright capsule through the world by pushing it out of what it overlaps. Move runs
 * three passes, up, across and down, which MovePass cuts into short steps that Resolve then clears
 * of overlaps, with Record gathering flags and hits along the way. If a lift over a step ends on
 * ground that StandsOnWalkableGround refuses, the whole move is repeated without the lift. The
 * result goes to the kinematic body and its collider through SyncCollider before the hit callbacks
 * run. SimpleMove adds gravity on top and relies on the flags of the previous Move.
 */
#include "engine/physics3d/detail/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine::physics3d {
namespace {

constexpr int kResolveIterations = 8;
constexpr int kMaxSubsteps = 64;

bool IsFinite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

// The body comes first because the collider needs its id; the collider then takes its place from
// the body, offset by center_.
CharacterController::CharacterController(World& world, Vector3 position, std::uint64_t userData)
    : world_(world), position_(position) {
    Rigidbody body;
    body.position = position;
    body.isKinematic = true;
    body.useGravity = false;
    body.userData = userData;
    body_ = world_.CreateBody(body);
    Collider col = Collider::Capsule(radius_, height_, 1, center_);
    col.body = body_;
    col.userData = userData;
    collider_ = world_.CreateCollider(col);
}

CharacterController::~CharacterController() {
    world_.RemoveCollider(collider_);
    world_.RemoveBody(body_);
}

void CharacterController::SyncCollider() {
    if (Collider* c = world_.GetCollider(collider_)) {
        c->radius = radius_;
        c->height = height_;
        c->center = center_;
        c->layer = layer_;
        c->enabled = enabled_;
    }
    if (Rigidbody* b = world_.GetBody(body_)) {
        b->position = position_;
        // Rotation is reset at each sync, so the capsule stays upright whatever turned the body.
        b->rotation = Quaternion::identity();
    }
}

void CharacterController::SetPosition(Vector3 position) {
    if (!IsFinite(position)) {
        Log::Warning("physics3d: CharacterController::SetPosition with a non-finite position; ignored");
        return;
    }
    position_ = position;
    verticalSpeed_ = 0.0f;
    SyncCollider();
}

void CharacterController::SetRadius(float radius) {
    radius_ = std::max(1e-3f, std::fabs(radius));
    SyncCollider();
}
void CharacterController::SetHeight(float height) {
    height_ = std::max(0.0f, height);
    SyncCollider();
}
void CharacterController::SetCenter(Vector3 center) {
    center_ = center;
    SyncCollider();
}
void CharacterController::SetSlopeLimit(float degrees) {
    slopeLimit_ = Mathf::Clamp(degrees, 0.0f, 180.0f);
}
void CharacterController::SetStepOffset(float offset) {
    stepOffset_ = std::max(0.0f, offset);
}
void CharacterController::SetSkinWidth(float width) {
    skinWidth_ = std::max(1e-4f, width);
}
void CharacterController::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Warning("physics3d: CharacterController layer out of range; ignored");
        return;
    }
    layer_ = layer;
    SyncCollider();
}
void CharacterController::SetEnabled(bool enabled) {
    enabled_ = enabled;
    SyncCollider();
}

void CharacterController::Record(const ShapeContactInfo& contact, Vector3 pos, bool recordFlags) {
    if (recordFlags) {
        // Which part of the capsule the contact is on decides the flag.
        float half = std::max(0.0f, height_ * 0.5f - radius_);
        // With height 2, radius 0.5 and the middle at y = 1, half is 0.5: contacts under 0.499
        // count as below, those over 1.501 as above, the rest as sides.
        float mid = pos.y + center_.y;
        const float tolerance = 1e-3f;
        if (contact.point.y < mid - half - tolerance) {
            moveFlags_ |= kCollidedBelow;
        } else if (contact.point.y > mid + half + tolerance) {
            moveFlags_ |= kCollidedAbove;
        } else {
            moveFlags_ |= kCollidedSides;
        }
    }
    // One hit per collider and move, the first contact met; the flags above still gather from
    // later contacts.
    for (const ControllerColliderHit& h : hits_) {
        if (h.collider == contact.collider) return;
    }
    ControllerColliderHit hit;
    hit.collider = contact.collider;
    hit.userData = contact.userData;
    hit.point = contact.point;
    hit.normal = contact.normal;
    hit.moveDirection = moveMotion_.normalized();
    hit.moveLength = moveMotion_.magnitude();
    hits_.push_back(hit);
}

void CharacterController::Resolve(Vector3& pos, Vector3 dir, Pass pass, bool recordFlags) {
    const float walkableCos = std::cos(slopeLimit_ * Mathf::Deg2Rad);
    const std::uint32_t mask = world_.LayerCollisionMask(layer_);
    const float half = std::max(0.0f, height_ * 0.5f - radius_);
    for (int iter = 0; iter < kResolveIterations; ++iter) {
        Vector3 c = pos + center_;
        world_.CapsuleContacts(c - Vector3{0, half, 0}, c + Vector3{0, half, 0}, radius_, skinWidth_, mask,
                               body_, false, contacts_);
        // Leave the deepest overlap first and look again, so two contacts never push the same way twice.
        const ShapeContactInfo* deepest = nullptr;
        // Touches within the skin width are recorded only when moving into them, overlaps in any
        // case; only overlaps push.
        for (const ShapeContactInfo& contact : contacts_) {
            if (contact.separation < 0.0f || Vector3::Dot(contact.normal, dir) < -1e-3f) {
                Record(contact, pos, recordFlags);
            }
            if (contact.separation < 0.0f && (!deepest || contact.separation < deepest->separation)) {
                deepest = &contact;
            }
        }
        if (!deepest) break;
        Vector3 n = deepest->normal;
        float depth = -deepest->separation;
        // Keeps the highest upward contact of the pass, not the last one, for
        // StandsOnWalkableGround to judge.
        if (pass == Pass::Down && n.y > 0.0f && (!hasSupport_ || deepest->point.y > supportPoint_.y)) {
            hasSupport_ = true;
            supportPoint_ = deepest->point;
            supportNormal_ = n;
        }
        Vector3 push = n * depth;
        if (pass == Pass::Side && n.y > 0.0f && (n.y < walkableCos || lifted_)) {
            // Too steep to walk up, or an edge met while lifted over a step (the down pass decides what
            // may be climbed): push back horizontally only.
            Vector3 flat{n.x, 0.0f, n.z};
            float flatLen = flat.magnitude();
            // Dividing by flatLen twice sets direction and length: for n = (0.8, 0.6, 0) and depth
            // 0.04 the push is 0.05 along x, whose part along n is 0.04 again.
            if (flatLen > 1e-3f) push = flat / flatLen * (depth / flatLen);
        }
        pos += push;
    }
}

Vector3 CharacterController::MovePass(Vector3 pos, Vector3 delta, Pass pass, bool recordFlags) {
    float len = delta.magnitude();
    // Steps of at most half a radius help keep the capsule from passing through thin colliders:
    // radius 0.5 and a move of 1 give 4 steps of 0.25. Beyond 64 such steps they grow longer. A
    // zero move still takes one step, which pushes out of existing overlaps.
    float maxStep = std::max(radius_ * 0.5f, 1e-3f);
    int steps = std::clamp(static_cast<int>(std::ceil(len / maxStep)), 1, kMaxSubsteps);
    Vector3 dir = len > 0.0f ? delta / len : Vector3{};
    for (int i = 0; i < steps; ++i) {
        pos += delta / static_cast<float>(steps);
        Resolve(pos, dir, pass, recordFlags);
    }
    return pos;
}

bool CharacterController::StandsOnWalkableGround(float footY) const {
    // Judged by the highest surface the down pass landed on.
    const float walkableCos = std::cos(slopeLimit_ * Mathf::Deg2Rad) - 1e-4f;
    const float maxRise = stepOffset_ + 1e-3f;
    if (!hasSupport_) return true;
    if (supportNormal_.y >= walkableCos) return supportPoint_.y - footY <= maxRise;
    // A tilted support is either the edge of a step or a steep slope: look at the surface just beyond it.
    Vector3 flat{supportNormal_.x, 0.0f, supportNormal_.z};
    if (flat.sqrMagnitude() < 1e-8f) return true;
    // The normal points towards the controller, so going against it lands 0.05 further onto the
    // surface. With step offset 0.3 and skin 0.08 the ray starts 0.38 above the contact and is
    // 0.86 long, reaching 0.48 below it.
    Vector3 origin =
        supportPoint_ - flat.normalized() * 0.05f + Vector3{0.0f, stepOffset_ + skinWidth_, 0.0f};
    RaycastHit hit;
    if (!world_.Raycast(origin, Vector3::down(), hit, 2.0f * (stepOffset_ + skinWidth_) + 0.1f,
                        world_.LayerCollisionMask(layer_), false)) {
        return false;
    }
    return hit.normal.y >= walkableCos && hit.point.y - footY <= maxRise;
}

std::uint32_t CharacterController::Move(Vector3 motion) {
    if (moving_) {
        Log::Error("physics3d: CharacterController::Move called from its own hit callback; ignored");
        return flags_;
    }
    if (!IsFinite(motion)) {
        Log::Warning("physics3d: CharacterController::Move with a non-finite motion; ignored");
        return flags_;
    }
    if (!enabled_) return flags_;
    SyncCollider();
    // Stays set until the callbacks are done, so a nested Move is refused.
    moving_ = true;
    moveFlags_ = kCollidedNone;
    moveMotion_ = motion;
    hits_.clear();

    Vector3 horizontal{motion.x, 0.0f, motion.z};
    float vertical = motion.y;
    // Up, across, down: the lift over a step is taken back by the down pass, so it costs nothing on flat
    // ground.
    auto attempt = [&](float lift) {
        hasSupport_ = false;
        lifted_ = lift > 0.0f;
        Vector3 p = position_;
        // Flags are kept here only for a requested rise, so a ceiling met by the step lift alone
        // does not report kCollidedAbove.
        p = MovePass(p, Vector3{0.0f, lift + std::max(vertical, 0.0f), 0.0f}, Pass::Up, vertical > 0.0f);
        p = MovePass(p, horizontal, Pass::Side, true);
        p = MovePass(p, Vector3{0.0f, -(lift + std::max(-vertical, 0.0f)), 0.0f}, Pass::Down, true);
        return p;
    };
    bool stepping = isGrounded() && stepOffset_ > 0.0f && horizontal.sqrMagnitude() > 0.0f;
    Vector3 pos = attempt(stepping ? stepOffset_ : 0.0f);
    // Lowest point of the capsule before the move; the max covers heights under two radii, where
    // the capsule is a sphere.
    float footY = position_.y + center_.y - std::max(height_ * 0.5f, radius_);
    if (stepping && pos.y > position_.y + std::max(vertical, 0.0f) + 1e-5f &&
        !StandsOnWalkableGround(footY)) {
        // The lift carried us onto a slope too steep to walk: move again without it.
        moveFlags_ = kCollidedNone;
        hits_.clear();
        pos = attempt(0.0f);
    }

    lastMove_ = pos - position_;
    position_ = pos;
    flags_ = moveFlags_;
    SyncCollider();
    // Position and flags are stored by now, so callbacks see the finished move, and they run over
    // a local list that hits_ no longer shares.
    std::vector<ControllerColliderHit> hits = std::move(hits_);
    hits_.clear();
    if (onHit_) {
        for (const ControllerColliderHit& h : hits) onHit_(h);
    }
    moving_ = false;
    return flags_;
}

bool CharacterController::SimpleMove(Vector3 speed, float dt) {
    if (!(dt > 0.0f) || !std::isfinite(dt)) return isGrounded();
    if (isGrounded()) verticalSpeed_ = 0.0f;
    // Starting from zero on the ground still leaves one step of gravity: with gravity y = -10 and
    // dt = 0.02 the speed is -0.2 and the motion -0.004, which presses the capsule down so that
    // ground contact is found again.
    verticalSpeed_ += world_.Gravity().y * dt;
    Move(Vector3{speed.x * dt, verticalSpeed_ * dt, speed.z * dt});
    if (isGrounded()) verticalSpeed_ = 0.0f;
    return isGrounded();
}

}  // namespace engine::physics3d
