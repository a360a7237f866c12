#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics3d/Collider3D.h"

namespace engine {

namespace physics3d {
class CharacterController;
struct ControllerColliderHit;
}  // namespace physics3d

// Which sides of the controller touched something during the last Move.
enum class CollisionFlags : int { None = 0, Sides = 1, Above = 2, Below = 4 };
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr bool HasFlag(CollisionFlags set, CollisionFlags flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

// An upright capsule moved by game code through Move and SimpleMove. It slides along static and kinematic
// colliders, climbs steps up to stepOffset, will not walk up slopes steeper than slopeLimit and pushes
// dynamic bodies. It is a collider itself, so triggers and other colliders see it. After each move every
// collider touched on the way is reported to the components of the controller's object through
// OnControllerColliderHit.
class CharacterController : public Collider3D {
public:
    CharacterController();
    ~CharacterController() override;

    // Moves by `motion` (world units) and answers the collision flags. A controller that is not in the
    // world (disabled, inactive) does not move and logs a warning.
    CollisionFlags Move(Vector3 motion);
    // Moves horizontally at `speed` (units per second; its y is ignored) with gravity over the frame's time;
    // answers isGrounded.
    bool SimpleMove(Vector3 speed);

    bool isGrounded() const { return HasFlag(flags_, CollisionFlags::Below); }
    CollisionFlags collisionFlags() const { return flags_; }
    // Velocity of the last move (its displacement over the frame time it was made in).
    Vector3 velocity() const { return velocity_; }

    float radius() const { return radius_; }
    void setRadius(float r);
    float height() const { return height_; }
    void setHeight(float h);
    float slopeLimit() const { return slopeLimit_; }
    void setSlopeLimit(float degrees);
    float stepOffset() const { return stepOffset_; }
    void setStepOffset(float offset);
    float skinWidth() const { return skinWidth_; }
    void setSkinWidth(float width);
    // The capsule's centre is center() from Collider3D (object-local, unscaled).

    void OnEnable() override;
    void OnDisable() override;

protected:
    void BuildShape(physics3d::Collider& out, Vector3 scale) const override;

private:
    friend class Physics3D;

    void ApplySettings();
    // Teleports the inner controller when game code moved the transform.
    void PullTransform();
    void ReleaseController();
    // Takes the moved pose into the transform and sends the hit hooks.
    void FinishMove();

    std::unique_ptr<physics3d::CharacterController> inner_;
    std::vector<physics3d::ControllerColliderHit> pendingHits_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    float slopeLimit_ = 45.0f;
    float stepOffset_ = 0.3f;
    float skinWidth_ = 0.08f;
    CollisionFlags flags_ = CollisionFlags::None;
    Vector3 velocity_;
    Vector3 syncedPosition_;
};

}  // namespace engine
