#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider3D;
class Rigidbody;
class SceneObject;
class Transform;

// One contact point of a 3D collision, seen from the receiving collider (thisCollider).
struct ContactPoint {
    Vector3 point;
    Vector3 normal;  // points from the incoming collider towards the receiving one
    float separation = 0.0f;
    Collider3D* thisCollider = nullptr;
    Collider3D* otherCollider = nullptr;
};

// What a 3D collision hook receives. `collider` and `rigidbody` belong to the incoming object. The pointers
// are valid during the hook only.
struct Collision3D {
    Collider3D* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    // The incoming body's object when it has a body, else the incoming collider's object.
    SceneObject* gameObject = nullptr;
    Transform* transform = nullptr;
    // Velocity of the incoming body minus that of the receiving body.
    Vector3 relativeVelocity;
    std::vector<ContactPoint> contacts;  // empty for an exit

    int contactCount() const { return static_cast<int>(contacts.size()); }
    // The contact at an index; an out-of-range index answers an empty contact.
    const ContactPoint& GetContact(int index) const {
        static const ContactPoint none;
        if (index < 0 || index >= contactCount()) return none;
        return contacts[static_cast<size_t>(index)];
    }
};

}  // namespace engine
