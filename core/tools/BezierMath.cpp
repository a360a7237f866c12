/*
 * Computes a curve point and its derivative directly as weighted sums, keeping no state.
 */
#include "core/tools/BezierMath.h"

engine::Vector3 BezierMath::GetPoint(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                     engine::Vector3 p3, float t) {
    t = engine::Mathf::Clamp01(t);
    float u = 1.0f - t;
    // The weights add up to 1: at t 0.5 they are 0.125, 0.375, 0.375 and 0.125.
    return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

engine::Vector3 BezierMath::GetFirstDerivative(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                               engine::Vector3 p3, float t) {
    t = engine::Mathf::Clamp01(t);
    float u = 1.0f - t;
    // The length is not normalised: at t 0 the result is 3 * (p1 - p0).
    return (p1 - p0) * (3.0f * u * u) + (p2 - p1) * (6.0f * u * t) + (p3 - p2) * (3.0f * t * t);
}
