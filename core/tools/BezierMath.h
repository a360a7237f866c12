#pragma once

#include "engine/core/Math.h"

// A cubic Bézier curve in Bernstein form and its first derivative; t is clamped to 0..1.
class BezierMath {
public:
    static engine::Vector3 GetPoint(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                    engine::Vector3 p3, float t);
    static engine::Vector3 GetFirstDerivative(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                              engine::Vector3 p3, float t);
};
