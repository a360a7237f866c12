#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class SceneObject;
class Transform;

// One contact point of a 2D collision, seen from the receiving collider (otherCollider).
struct ContactPoint2D {
    Vector2 point;
    Vector2 normal;        // points from the incoming collider towards the receiving one
    float separation = 0;  // negative when the shapes overlap
    Vector2 relativeVelocity;
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Rigidbody2D* otherRigidbody = nullptr;
};

// What a collision hook receives. `collider` and `rigidbody` belong to the incoming object; `otherCollider`
// and `otherRigidbody` to the object that receives the hook. The pointers are valid during the hook only.
struct Collision2D {
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Rigidbody2D* otherRigidbody = nullptr;
    // The incoming body's object when it has a body, else the incoming collider's object.
    SceneObject* gameObject = nullptr;
    Transform* transform = nullptr;
    // Velocity of the incoming body minus that of the receiving body (at the moment of impact for enter).
    Vector2 relativeVelocity;
    std::vector<ContactPoint2D> contacts;  // empty for an exit

    int contactCount() const { return static_cast<int>(contacts.size()); }
    // The contact at an index; an out-of-range index answers an empty contact.
    const ContactPoint2D& GetContact(int index) const {
        static const ContactPoint2D none;
        if (index < 0 || index >= contactCount()) return none;
        return contacts[static_cast<size_t>(index)];
    }
    int GetContacts(ContactPoint2D* out, int capacity) const {
        int n = 0;
        for (; n < capacity && n < contactCount(); ++n) out[n] = contacts[static_cast<size_t>(n)];
        return n;
    }
};

}  // namespace engine
