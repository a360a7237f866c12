/*
 * Reduces four control points to one curve point in three rounds of blending with the same t:
 * three blends, then two, then one.
 */
#include "core/tools/BezierLerp.h"

engine::Vector3 BezierLerp::GetPoint(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                     engine::Vector3 p3, float t) {
    t = engine::Mathf::Clamp01(t);
    engine::Vector3 a = engine::Vector3::Lerp(p0, p1, t);
    engine::Vector3 b = engine::Vector3::Lerp(p1, p2, t);
    engine::Vector3 c = engine::Vector3::Lerp(p2, p3, t);
    // For 0, 0, 1, 1 on one axis and t 0.5, a, b, c are 0, 0.5, 1, then d and e are 0.25 and 0.75,
    // and the result is 0.5.
    engine::Vector3 d = engine::Vector3::Lerp(a, b, t);
    engine::Vector3 e = engine::Vector3::Lerp(b, c, t);
    return engine::Vector3::Lerp(d, e, t);
}
