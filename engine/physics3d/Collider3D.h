#pragma once

#include "engine/core/Math.h"
#include "engine/physics3d/detail/Collider.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {

class Physics3D;
class Rigidbody;

// Base of the 3D shapes. A collider belongs to the nearest Rigidbody on its object or a parent; without one
// it is static. Its layer is its object's layer and the object's scale applies to the shape. A collider
// takes part in the world while it is enabled and its object is active.
class Collider3D : public Component {
public:
    Collider3D() = default;
    ~Collider3D() override;

    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool trigger);
    // Shape centre in the object's local space (before scale).
    Vector3 center() const { return center_; }
    void setCenter(Vector3 c);
    // 0..1; a contact uses the average of both colliders.
    float bounciness() const { return bounciness_; }
    void setBounciness(float value);
    float friction() const { return friction_; }
    void setFriction(float value);

    Rigidbody* attachedRigidbody() const { return attached_.get(); }
    // World-space box around the shape; empty (at the object's position) while not in the world.
    Bounds bounds() const;
    bool isInWorld() const { return id_ != physics3d::kNoCollider; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Fills the shape fields of the world collider (shape, radius, size, height, direction, centre) for the
    // object's scale.
    virtual void BuildShape(physics3d::Collider& out, Vector3 scale) const = 0;
    // Subclasses call this after a shape property changed.
    void ShapeChanged();
    Physics3D* world() const;

private:
    friend class Physics3D;
    friend class CharacterController;

    Vector3 center_;
    bool isTrigger_ = false;
    float bounciness_ = 0.0f;
    float friction_ = 0.6f;

    // World bookkeeping, owned by Physics3D.
    physics3d::ColliderId id_ = physics3d::kNoCollider;
    Ref<Rigidbody> attached_;
    bool controller_ = false;  // the world collider belongs to a character controller
};

}  // namespace engine
