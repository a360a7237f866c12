#pragma once

#include "engine/core/Math.h"
#include "engine/physics3d/detail/Rigidbody.h"
#include "engine/scene/Component.h"

namespace engine {

class Physics3D;

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Freezing of motion along or about world axes.
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 1 << 1,
    FreezePositionY = 1 << 2,
    FreezePositionZ = 1 << 3,
    FreezeRotationX = 1 << 4,
    FreezeRotationY = 1 << 5,
    FreezeRotationZ = 1 << 6,
    FreezePosition = (1 << 1) | (1 << 2) | (1 << 3),
    FreezeRotation = (1 << 4) | (1 << 5) | (1 << 6),
    FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

// A 3D physics body on a scene object. The colliders on its object and its children (down to the next body)
// move with it. Game code that moves the object's transform teleports the body before the next step; after
// each step the body writes its pose back to the transform. Settings may be made at any time, also before
// the body joins the world.
class Rigidbody : public Component {
public:
    Rigidbody() = default;
    ~Rigidbody() override;

    bool useGravity() const { return State().useGravity; }
    void setUseGravity(bool value) { State().useGravity = value; }
    // A kinematic body is moved only by game code (transform, position, MovePosition); it pushes dynamic
    // bodies and is never pushed itself.
    bool isKinematic() const { return State().isKinematic; }
    void setIsKinematic(bool value);
    float mass() const { return State().mass; }
    void setMass(float kg);
    float drag() const { return State().drag; }
    void setDrag(float value);
    float angularDrag() const { return State().angularDrag; }
    void setAngularDrag(float value);
    float maxAngularVelocity() const { return State().maxAngularVelocity; }
    void setMaxAngularVelocity(float value);

    Vector3 velocity() const { return State().velocity; }
    void setVelocity(Vector3 v) { State().velocity = v; }
    // Radians per second about world axes.
    Vector3 angularVelocity() const { return State().angularVelocity; }
    void setAngularVelocity(Vector3 w) { State().angularVelocity = w; }

    RigidbodyConstraints constraints() const {
        return static_cast<RigidbodyConstraints>(State().constraints);
    }
    void setConstraints(RigidbodyConstraints c) { State().constraints = static_cast<std::uint32_t>(c); }
    bool freezeRotation() const { return HasConstraint(constraints(), RigidbodyConstraints::FreezeRotation); }
    void setFreezeRotation(bool freeze);

    // World pose of the body. Setting them moves the body and its transform now.
    Vector3 position() const;
    void setPosition(Vector3 p);
    Quaternion rotation() const;
    void setRotation(Quaternion q);

    // Force and Acceleration act over the next step; Impulse and VelocityChange at its start. Ignored while
    // the body is not in the world or kinematic.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vector3 localForce, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    // Moves the body to the pose during the next step; a kinematic body gets the velocity that takes it
    // there, so it carries dynamic bodies along.
    void MovePosition(Vector3 target);
    void MoveRotation(Quaternion target);

    // Whether the body is in the world now.
    bool isInWorld() const { return body_ != physics3d::kNoBody; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics3D;

    Physics3D* world() const;
    physics3d::Rigidbody& State();
    const physics3d::Rigidbody& State() const;

    physics3d::BodyId body_ = physics3d::kNoBody;
    // The settings kept while there is no body (and the body's state when it leaves).
    physics3d::Rigidbody desc_;
    // The transform as the body last wrote or read it.
    Vector3 syncedPosition_;
    Quaternion syncedRotation_;
};

}  // namespace engine
