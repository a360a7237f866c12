#include "engine/tween/PathCurve.h"

#include <algorithm>

namespace engine {

PathCurve::PathCurve(std::vector<Vector3> points, PathType type, int resolution)
    : points_(std::move(points)), type_(type), resolution_(std::max(1, resolution)) {
    if (type_ == PathType::Linear) resolution_ = 1;
    if (points_.size() < 2) return;
    const size_t segments = points_.size() - 1;
    lengths_.reserve(segments * static_cast<size_t>(resolution_) + 1);
    lengths_.push_back(0.0f);
    Vector3 prev = points_.front();
    for (size_t s = 0; s < segments; ++s) {
        for (int i = 1; i <= resolution_; ++i) {
            Vector3 p = SegmentPoint(s, static_cast<float>(i) / static_cast<float>(resolution_));
            lengths_.push_back(lengths_.back() + Vector3::Distance(prev, p));
            prev = p;
        }
    }
}

Vector3 PathCurve::SegmentPoint(size_t segment, float u) const {
    const Vector3& p1 = points_[segment];
    const Vector3& p2 = points_[segment + 1];
    if (type_ == PathType::Linear) return Vector3::LerpUnclamped(p1, p2, u);
    // Uniform Catmull-Rom; the end points are mirrored to give the outer tangents.
    const Vector3 p0 = segment > 0 ? points_[segment - 1] : p1 * 2.0f - p2;
    const Vector3 p3 = segment + 2 < points_.size() ? points_[segment + 2] : p2 * 2.0f - p1;
    const float u2 = u * u, u3 = u2 * u;
    return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
           0.5f;
}

Vector3 PathCurve::Evaluate(float t) const {
    if (points_.empty()) return {};
    if (points_.size() == 1 || t <= 0.0f) return points_.front();
    if (t >= 1.0f) return points_.back();
    const float total = Length();
    if (total <= 0.0f) return points_.front();
    const float want = t * total;
    // First sample whose cumulative length reaches the wanted distance.
    auto it = std::lower_bound(lengths_.begin() + 1, lengths_.end(), want);
    if (it == lengths_.end()) return points_.back();
    const size_t sample = static_cast<size_t>(it - lengths_.begin());  // >= 1
    const float before = lengths_[sample - 1];
    const float span = *it - before;
    const float frac = span > 0.0f ? (want - before) / span : 0.0f;
    const size_t segment = (sample - 1) / static_cast<size_t>(resolution_);
    const int step = static_cast<int>((sample - 1) % static_cast<size_t>(resolution_));
    const float u = (static_cast<float>(step) + frac) / static_cast<float>(resolution_);
    return SegmentPoint(segment, u);
}

}  // namespace engine
