#pragma once

// Conversions between engine math and Box2D, for the physics sources only.

#include <box2d/b2_distance.h>
#include <box2d/b2_time_of_impact.h>
#include <box2d/box2d.h>

#include "engine/core/Math.h"
#include "engine/scene/Transform.h"

namespace engine::b2conv {

inline b2Vec2 ToB2(Vector2 v) {
    return {v.x, v.y};
}
inline Vector2 FromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

// The z rotation of a transform in degrees, in (-180, 180].
inline float ZAngleDegrees(const Transform& t) {
    float z = t.eulerAngles().z;
    return z > 180.0f ? z - 360.0f : z;
}

inline Vector2 Rotate(Vector2 v, float radians) {
    float c = std::cos(radians), s = std::sin(radians);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

// Difference of two angles in degrees folded into [-180, 180].
inline float AngleGap(float a, float b) {
    float d = std::fmod(a - b, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}

}  // namespace engine::b2conv
