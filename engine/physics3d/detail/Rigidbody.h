#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine::physics3d {

// Ids are never reused within a world; 0 is never a valid id.
using BodyId = std::uint32_t;
inline constexpr BodyId kNoBody = 0;

// How AddForce / AddTorque interpret their vector. Force and Acceleration act over the next step;
// Impulse and VelocityChange are applied at once at the start of the next step.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Bit flags for Rigidbody::constraints, on world axes.
enum RigidbodyConstraints : std::uint32_t {
    kFreezeNone = 0,
    kFreezePositionX = 1u << 1,
    kFreezePositionY = 1u << 2,
    kFreezePositionZ = 1u << 3,
    kFreezeRotationX = 1u << 4,
    kFreezeRotationY = 1u << 5,
    kFreezeRotationZ = 1u << 6,
    kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
    kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
    kFreezeAll = kFreezePosition | kFreezeRotation,
};

// Live state of a rigid body. World::GetBody hands out a pointer to it; every field may be changed between
// steps (setting position or rotation teleports the body).
struct Rigidbody {
    Vector3 position;
    Quaternion rotation;
    Vector3 velocity;
    Vector3 angularVelocity;  // radians per second, world axes
    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    float maxAngularVelocity = 7.0f;
    bool useGravity = true;
    // A kinematic body is moved only by the caller (position, MovePosition); it pushes dynamic bodies and
    // is never pushed itself.
    bool isKinematic = false;
    std::uint32_t constraints = kFreezeNone;
    std::uint64_t userData = 0;
};

}  // namespace engine::physics3d
