#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/physics3d/detail/Rigidbody.h"

namespace engine::physics3d {

using ColliderId = std::uint32_t;
inline constexpr ColliderId kNoCollider = 0;

inline constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

enum class ShapeType { Sphere, Box, Capsule };

// Live description of a collider. World::GetCollider hands out a pointer to it; fields may be changed
// between steps.
struct Collider {
    ShapeType shape = ShapeType::Sphere;
    Vector3 center;         // shape centre in the collider's own frame
    float radius = 0.5f;    // sphere and capsule
    Vector3 size{1, 1, 1};  // box, full edge lengths
    float height = 2.0f;    // capsule, end to end including both caps
    int direction = 1;      // capsule axis: 0 = x, 1 = y, 2 = z
    // The collider's frame: a world pose for a static collider, a pose in the body's frame when attached.
    Vector3 position;
    Quaternion rotation;
    BodyId body = kNoBody;
    bool isTrigger = false;
    int layer = 0;  // 0..31
    bool enabled = true;
    float bounciness = 0.0f;  // 0..1; a contact uses the average of both colliders
    float friction = 0.6f;    // Coulomb coefficient; a contact uses the average of both colliders
    std::uint64_t userData = 0;

    static Collider Sphere(float radius, Vector3 center = {});
    static Collider Box(Vector3 size, Vector3 center = {});
    static Collider Capsule(float radius, float height, int direction = 1, Vector3 center = {});
};

inline Collider Collider::Sphere(float r, Vector3 c) {
    Collider col;
    col.shape = ShapeType::Sphere;
    col.radius = r;
    col.center = c;
    return col;
}

inline Collider Collider::Box(Vector3 s, Vector3 c) {
    Collider col;
    col.shape = ShapeType::Box;
    col.size = s;
    col.center = c;
    return col;
}

inline Collider Collider::Capsule(float r, float h, int dir, Vector3 c) {
    Collider col;
    col.shape = ShapeType::Capsule;
    col.radius = r;
    col.height = h;
    col.direction = dir;
    col.center = c;
    return col;
}

}  // namespace engine::physics3d
