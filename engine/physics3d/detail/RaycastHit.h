/*
 * Holds one ray hit by collider and body id, both zero until a query fills them in.
 */
#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/physics3d/detail/Collider.h"

namespace engine::physics3d {

struct RaycastHit {
    ColliderId collider = kNoCollider;
    BodyId body = kNoBody;
    std::uint64_t userData = 0;
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
};

}  // namespace engine::physics3d
