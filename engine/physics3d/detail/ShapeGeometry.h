#pragma once

#include "engine/core/Math.h"
#include "engine/physics3d/detail/Collider.h"

namespace engine::physics3d {

// Result of a shape pair test. The normal points from shape b towards shape a; the point lies on b.
struct ShapeContact {
    Vector3 normal{0, 1, 0};
    Vector3 point;
    float separation = 0.0f;  // negative when overlapping
};

// A collider shape placed in world space.
struct ShapeGeometry {
    ShapeType type = ShapeType::Sphere;
    Vector3 center;
    Quaternion rotation;
    float radius = 0.0f;
    Vector3 halfExtents;  // box
    Vector3 p0, p1;       // capsule segment ends (equal for a sphere)
    Vector3 aabbMin, aabbMax;

    static ShapeGeometry Sphere(Vector3 center, float radius);
    static ShapeGeometry Box(Vector3 center, Quaternion rotation, Vector3 halfExtents);
    static ShapeGeometry Capsule(Vector3 p0, Vector3 p1, float radius);
    // Places a collider with the given frame (its own frame already composed with its body's pose).
    static ShapeGeometry FromCollider(const Collider& collider, Vector3 framePosition,
                                      Quaternion frameRotation);

    bool AabbOverlaps(const ShapeGeometry& other, float margin) const;

    // Answers true and fills `out` when the shapes are closer than margin.
    static bool Contact(const ShapeGeometry& a, const ShapeGeometry& b, float margin, ShapeContact& out);
    // Entry distance of a ray (unit direction) within maxDistance; the origin inside the shape is no hit.
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, float& distance,
                 Vector3& normal) const;
};

}  // namespace engine::physics3d
