#pragma once

#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

// One hit of a 2D ray, line or shape cast. The pointers are valid for the current call only.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Transform* transform = nullptr;
    Vector2 point;
    Vector2 normal;
    Vector2 centroid;    // centre of the cast shape at the hit (the point for rays)
    float distance = 0;  // from the origin along the direction
    float fraction = 0;  // distance divided by the cast length

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
