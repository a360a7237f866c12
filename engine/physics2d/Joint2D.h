#pragma once

#include <functional>
#include <limits>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class b2Body;
class b2Joint;
class b2World;

namespace engine {

class Physics2D;
class Rigidbody2D;

// Base of the 2D joints. A joint ties the Rigidbody2D on its own object to connectedBody, or to a fixed point
// in the world when there is none. The joint exists while it is enabled, its object is active and both bodies
// exist. After each physics step the reaction is compared with breakForce and breakTorque: a joint pushed
// past either breaks, OnJointBreak2D goes to the JointBreakReceiver2D components of its object (and
// onJointBreak is called), and the joint component is destroyed.
class Joint2D : public Component {
public:
    static constexpr float kUnbreakable = std::numeric_limits<float>::infinity();

    ~Joint2D() override;

    Rigidbody2D* attachedRigidbody() const;
    Rigidbody2D* connectedBody() const { return connected_.get(); }
    void setConnectedBody(Rigidbody2D* body);
    bool enableCollision() const { return enableCollision_; }
    void setEnableCollision(bool value);
    float breakForce() const { return breakForce_; }
    void setBreakForce(float force) { breakForce_ = force; }
    float breakTorque() const { return breakTorque_; }
    void setBreakTorque(float torque) { breakTorque_ = torque; }

    // The reaction of the last step (zero while the joint does not exist).
    Vector2 reactionForce() const { return reactionForce_; }
    float reactionTorque() const { return reactionTorque_; }
    bool isBroken() const { return broken_; }
    // Whether the physics joint currently exists.
    bool isConnected() const { return joint_ != nullptr; }

    std::function<void(Joint2D&)> onJointBreak;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Builds the physics joint between the bodies; `other` is the connected body or the world's anchor body.
    virtual b2Joint* CreateJoint(b2World& world, b2Body* own, b2Body* other) = 0;
    // Rebuilds the joint after a property that the physics joint cannot change in place.
    void Rebuild();
    b2Joint* joint() const { return joint_; }
    bool hasConnectedBody() const { return hasConnected_; }
    // Converts the connected anchor between the connected body's frame and the world.
    Vector2 ConnectedToWorld(Vector2 connectedLocal) const;
    Vector2 WorldToConnected(Vector2 world) const;
    Vector2 OwnToWorld(Vector2 local) const;

private:
    friend class Physics2D;

    Physics2D* world() const;

    Ref<Rigidbody2D> connected_;
    bool hasConnected_ = false;
    bool enableCollision_ = false;
    float breakForce_ = kUnbreakable;
    float breakTorque_ = kUnbreakable;
    b2Joint* joint_ = nullptr;
    bool registered_ = false;
    bool broken_ = false;
    Vector2 reactionForce_;
    float reactionTorque_ = 0;
};

}  // namespace engine
