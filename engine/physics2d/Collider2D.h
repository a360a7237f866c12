#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics2d/detail/PairKey.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class b2Body;
class b2Fixture;

namespace engine {

class Physics2D;
class PhysicsMaterial2D;
class Rigidbody2D;

// The separation of two colliders (Collider2D::Distance).
struct ColliderDistance2D {
    bool isValid = false;
    bool isOverlapped = false;
    float distance = 0;  // negative when overlapped
    Vector2 pointA;      // on the first collider
    Vector2 pointB;      // on the second collider
    Vector2 normal;      // from pointA towards pointB
};

// Base of the 2D shapes. A collider belongs to the nearest Rigidbody2D on its object or a parent; without
// one it is static. The object's scale applies to the shape. Changing a shape property rebuilds the shape at
// once. A collider takes part in the world while it is enabled and its object is active.
class Collider2D : public Component {
public:
    Collider2D() = default;
    ~Collider2D() override;

    Vector2 offset() const { return offset_; }
    void setOffset(Vector2 o);
    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool trigger);
    const std::shared_ptr<PhysicsMaterial2D>& sharedMaterial() const { return material_; }
    void setSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material);
    // Used for the body's mass when the body has useAutoMass.
    float density() const { return density_; }
    void setDensity(float d);
    // The friction and bounciness in use: the collider's material, else the body's, else the default.
    float friction() const;
    float bounciness() const;

    Rigidbody2D* attachedRigidbody() const { return attached_.get(); }
    // World-space box around the shape; empty (at the object's position) while not in the world.
    Bounds bounds() const;
    // Number of physics shapes the collider is made of (a concave polygon gives several).
    int shapeCount() const { return static_cast<int>(fixtures_.size()); }

    bool OverlapPoint(Vector2 worldPoint) const;
    // The point of the shape nearest to the world point (the point itself when inside).
    Vector2 ClosestPoint(Vector2 worldPoint) const;
    ColliderDistance2D Distance(const Collider2D* other) const;
    bool IsTouching(const Collider2D* other) const;
    bool IsTouchingLayers(int layerMask = ~0) const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // A piece of the shape in the object's local space, already scaled (offset included).
    struct ShapePart {
        enum class Kind { Circle, Polygon, Edge };
        Kind kind = Kind::Polygon;
        std::vector<Vector2> points;  // circle: the centre; polygon: convex, at most 8; edge: two ends
        float radius = 0;             // circle radius; polygon rounding
    };
    virtual void BuildShapes(std::vector<ShapePart>& out, Vector2 scale) const = 0;
    // Subclasses call this after a shape property changed.
    void ShapeChanged();

private:
    friend class Physics2D;

    Physics2D* world() const;

    Vector2 offset_;
    bool isTrigger_ = false;
    std::shared_ptr<PhysicsMaterial2D> material_;
    float density_ = 1.0f;

    // World bookkeeping, owned by Physics2D.
    bool registered_ = false;
    b2Body* body_ = nullptr;  // the body the shapes sit on
    bool ownsBody_ = false;   // a static body of its own
    std::vector<b2Fixture*> fixtures_;
    Ref<Rigidbody2D> attached_;
    Vector2 builtScale_;
    Vector2 builtLocalPosition_;  // the object's pose in the body's frame when built
    float builtLocalAngle_ = 0;
    int builtLayer_ = -1;
    const PhysicsMaterial2D* builtMaterial_ = nullptr;
    uint64_t builtMaterialRevision_ = 0;
    Vector3 syncedPosition_;  // own static body: the transform as last read
    float syncedAngle_ = 0;
    std::vector<physics2d_detail::PairKey> pairKeys_;  // the contact pairs it takes part in
};

}  // namespace engine
