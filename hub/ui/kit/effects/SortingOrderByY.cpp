/*
 * Turns a position into a draw order, summing in 64 bits so that extreme coordinates cannot
 * overflow before the result is clamped to int.
 */
#include "hub/ui/kit/effects/SortingOrderByY.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/scene/Transform.h"

namespace {
constexpr int64_t kMin = std::numeric_limits<int>::min();
constexpr int64_t kMax = std::numeric_limits<int>::max();

int64_t Trunc(double v) {
    if (!std::isfinite(v)) return kMin;
    const double t = std::trunc(v);
    if (t < static_cast<double>(kMin) || t > static_cast<double>(kMax)) return kMin;
    return static_cast<int64_t>(t);
}
}  // namespace

// With offset 5, x 3.9 and y -0.5 the order is 5 + 3 + 50 = 58; at y 0.5 it is -42, further back.
int SortingOrderByY(float x, float y, int offset) {
    // In float, as the position itself is: 100 * 1.99f is 199, not 198.99...
    const int64_t sum = static_cast<int64_t>(offset) + Trunc(x) - Trunc(static_cast<double>(100.0f * y));
    return static_cast<int>(sum < kMin ? kMin : sum > kMax ? kMax : sum);
}

int SortingOrderByY(const engine::Transform& transform, int offset) {
    const auto p = transform.position();
    return SortingOrderByY(p.x, p.y, offset);
}
