#pragma once

#include "engine/core/Math.h"

namespace engine {

class CharacterController;
class Collider3D;
class Rigidbody;
class SceneObject;
class Transform;

// A collider a character controller touched while moving. The pointers are valid during the hook only.
struct ControllerColliderHit {
    CharacterController* controller = nullptr;
    Collider3D* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the collider's body, if any
    SceneObject* gameObject = nullptr;
    Transform* transform = nullptr;
    Vector3 point;
    Vector3 normal;  // points from the collider towards the controller
    Vector3 moveDirection;
    float moveLength = 0.0f;
};

}  // namespace engine
