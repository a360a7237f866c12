#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/scene/Component.h"

class b2Body;

namespace engine {

class Collider2D;
class Physics2D;
class PhysicsMaterial2D;

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class ForceMode2D { Force = 0, Impulse = 1 };
enum class CollisionDetectionMode2D { Discrete = 0, Continuous = 1 };
enum class RigidbodySleepMode2D { NeverSleep = 0, StartAwake = 1, StartAsleep = 2 };

enum class RigidbodyConstraints2D : int {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezeAll = 7,
};
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

// A 2D physics body on a scene object. The colliders on its object and its children (down to the next body)
// move with it. Game code that moves the object's transform teleports the body before the next step; after
// each step a dynamic or kinematic body writes its position and z rotation back to the transform.
// Settings may be made at any time; they take effect on the body when it exists.
class Rigidbody2D : public Component {
public:
    Rigidbody2D() = default;
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return bodyType_; }
    void setBodyType(RigidbodyType2D type);
    bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
    void setIsKinematic(bool kinematic) {
        setBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
    }
    // A body that is not simulated takes no part in the world: no motion, no contacts, no queries.
    bool simulated() const { return simulated_; }
    void setSimulated(bool value);

    Vector2 velocity() const;
    void setVelocity(Vector2 v);
    // Degrees per second, counter-clockwise positive.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);

    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);
    float drag() const { return drag_; }  // linear damping
    void setDrag(float value);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float value);
    bool freezeRotation() const {
        return HasConstraint(constraints_, RigidbodyConstraints2D::FreezeRotation);
    }
    void setFreezeRotation(bool freeze);
    RigidbodyConstraints2D constraints() const { return constraints_; }
    void setConstraints(RigidbodyConstraints2D c);

    // Mass in kilograms. With useAutoMass the mass comes from the colliders' areas and densities instead.
    float mass() const;
    void setMass(float kg);
    bool useAutoMass() const { return useAutoMass_; }
    void setUseAutoMass(bool value);
    float inertia() const;
    Vector2 centerOfMass() const;  // local to the body
    Vector2 worldCenterOfMass() const;

    CollisionDetectionMode2D collisionDetectionMode() const { return detection_; }
    void setCollisionDetectionMode(CollisionDetectionMode2D mode);
    RigidbodySleepMode2D sleepMode() const { return sleepMode_; }
    void setSleepMode(RigidbodySleepMode2D mode);
    // Used by colliders of this body that have no material of their own.
    const std::shared_ptr<PhysicsMaterial2D>& sharedMaterial() const { return material_; }
    void setSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material);

    // World position and z rotation (degrees) of the body. Setting them moves the body and its transform now.
    Vector2 position() const;
    void setPosition(Vector2 p);
    float rotation() const;
    void setRotation(float degrees);

    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddRelativeForce(Vector2 localForce, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    // Moves the body to the point (or angle) during the next physics step, sweeping through what lies
    // between.
    void MovePosition(Vector2 target);
    void MoveRotation(float degrees);
    Vector2 GetPointVelocity(Vector2 worldPoint) const;

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;
    bool IsAwake() const { return !IsSleeping(); }

    // Whether any collider of this body touches the collider (triggers included).
    bool IsTouching(const Collider2D* collider) const;
    bool IsTouchingLayers(int layerMask = ~0) const;
    int attachedColliderCount() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics2D;
    friend class Collider2D;
    friend class Joint2D;

    void ApplySettings();
    void UpdateMass();
    Physics2D* world() const;

    b2Body* body_ = nullptr;
    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    bool simulated_ = true;
    float gravityScale_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    RigidbodyConstraints2D constraints_ = RigidbodyConstraints2D::None;
    float mass_ = 1.0f;
    bool useAutoMass_ = false;
    CollisionDetectionMode2D detection_ = CollisionDetectionMode2D::Discrete;
    RigidbodySleepMode2D sleepMode_ = RigidbodySleepMode2D::StartAwake;
    std::shared_ptr<PhysicsMaterial2D> material_;
    // Kept while there is no body.
    Vector2 pendingVelocity_;
    float pendingAngularVelocity_ = 0;

    // Step bookkeeping.
    bool hasMoveTarget_ = false;
    Vector2 moveTarget_;
    bool hasRotateTarget_ = false;
    float rotateTarget_ = 0;
    Vector2 savedVelocity_;
    float savedAngularVelocity_ = 0;
    Vector2 frozenPosition_;
    Vector3 syncedPosition_;  // the transform as the body last wrote or read it
    float syncedAngle_ = 0;   // degrees
};

}  // namespace engine
