#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics3d/detail/World.h"

namespace engine::physics3d {

// Bit flags answered by CharacterController::Move.
enum CollisionFlags : std::uint32_t {
    kCollidedNone = 0,
    kCollidedSides = 1u << 0,
    kCollidedAbove = 1u << 1,
    kCollidedBelow = 1u << 2,
};

struct ControllerColliderHit {
    ColliderId collider = kNoCollider;
    std::uint64_t userData = 0;
    Vector3 point;
    Vector3 normal;         // unit, points from the collider towards the controller
    Vector3 moveDirection;  // direction of the requested motion
    float moveLength = 0.0f;
};

// An upright capsule moved by the caller. It slides along static and kinematic colliders, climbs steps up to
// stepOffset, will not walk up slopes steeper than slopeLimit, and pushes dynamic bodies during World::Step
// (it is a kinematic body in the world, so triggers see it too). The world must outlive the controller.
class CharacterController {
public:
    using HitCallback = std::function<void(const ControllerColliderHit&)>;

    CharacterController(World& world, Vector3 position, std::uint64_t userData = 0);
    ~CharacterController();
    CharacterController(const CharacterController&) = delete;
    CharacterController& operator=(const CharacterController&) = delete;

    // Moves by `motion` (world units), reports each collider touched on the way through the hit callback
    // and answers the collision flags.
    std::uint32_t Move(Vector3 motion);
    // Moves horizontally at `speed` (units per second; its y is ignored) with gravity; answers isGrounded.
    bool SimpleMove(Vector3 speed, float dt);

    bool isGrounded() const { return (flags_ & kCollidedBelow) != 0; }
    std::uint32_t collisionFlags() const { return flags_; }
    // Displacement actually made by the last Move.
    Vector3 lastMove() const { return lastMove_; }

    Vector3 position() const { return position_; }
    void SetPosition(Vector3 position);  // teleports

    float radius() const { return radius_; }
    float height() const { return height_; }
    Vector3 center() const { return center_; }
    float slopeLimit() const { return slopeLimit_; }
    float stepOffset() const { return stepOffset_; }
    float skinWidth() const { return skinWidth_; }
    void SetRadius(float radius);
    void SetHeight(float height);
    void SetCenter(Vector3 center);
    void SetSlopeLimit(float degrees);
    void SetStepOffset(float offset);
    void SetSkinWidth(float width);
    void SetLayer(int layer);
    void SetEnabled(bool enabled);
    void SetHitCallback(HitCallback callback) { onHit_ = std::move(callback); }

    ColliderId colliderId() const { return collider_; }
    BodyId bodyId() const { return body_; }

private:
    enum class Pass { Up, Side, Down };

    Vector3 MovePass(Vector3 pos, Vector3 delta, Pass pass, bool recordFlags);
    void Resolve(Vector3& pos, Vector3 dir, Pass pass, bool recordFlags);
    void Record(const ShapeContactInfo& contact, Vector3 pos, bool recordFlags);
    bool StandsOnWalkableGround(float footY) const;
    void SyncCollider();

    World& world_;
    BodyId body_ = kNoBody;
    ColliderId collider_ = kNoCollider;
    Vector3 position_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    Vector3 center_;
    float slopeLimit_ = 45.0f;
    float stepOffset_ = 0.3f;
    float skinWidth_ = 0.08f;
    int layer_ = 0;
    bool enabled_ = true;
    std::uint32_t flags_ = kCollidedNone;
    std::uint32_t moveFlags_ = kCollidedNone;
    Vector3 lastMove_;
    float verticalSpeed_ = 0.0f;
    bool moving_ = false;
    // Highest upward contact of the last down pass.
    bool lifted_ = false;
    bool hasSupport_ = false;
    Vector3 supportPoint_;
    Vector3 supportNormal_;
    Vector3 moveMotion_;
    std::vector<ShapeContactInfo> contacts_;
    std::vector<ControllerColliderHit> hits_;
    HitCallback onHit_;
};

}  // namespace engine::physics3d
