#pragma once

#include "engine/core/Math.h"

// A cubic Bézier point by repeated linear interpolation; t is clamped to 0..1.
class BezierLerp {
public:
    static engine::Vector3 GetPoint(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                    engine::Vector3 p3, float t);
};
