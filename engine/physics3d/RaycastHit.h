#pragma once

#include "engine/core/Math.h"

namespace engine {

class Collider3D;
class Rigidbody;
class Transform;

// A hit of a 3D physics query. The pointers are valid until the collider leaves the world; keep Ref<>
// handles across frames.
struct RaycastHit {
    Collider3D* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    Transform* transform = nullptr;  // the collider's transform
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
};

}  // namespace engine
