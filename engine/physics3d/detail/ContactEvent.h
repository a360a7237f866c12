#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/physics3d/detail/Collider.h"

namespace engine::physics3d {

enum class ContactEventType {
    TriggerEnter,
    TriggerStay,
    TriggerExit,
    CollisionEnter,
    CollisionStay,
    CollisionExit
};

// One event per touching pair; `a` is always the lower collider id. The user values are copied in so that
// an exit for a removed collider still tells who it was.
struct ContactEvent {
    ContactEventType type = ContactEventType::TriggerEnter;
    ColliderId a = kNoCollider;
    ColliderId b = kNoCollider;
    std::uint64_t userA = 0;
    std::uint64_t userB = 0;
    Vector3 point;             // on b's surface
    Vector3 normal;            // unit, points from b towards a
    Vector3 relativeVelocity;  // velocity of a minus velocity of b, before the contact was resolved
};

}  // namespace engine::physics3d
