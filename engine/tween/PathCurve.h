#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

// A path through points, walked at constant speed: Evaluate(0) is the first point, Evaluate(1) the
// last. Catmull-Rom paths pass through every point; `resolution` samples per segment measure their
// length.
class PathCurve {
public:
    PathCurve() = default;
    PathCurve(std::vector<Vector3> points, PathType type, int resolution);

    Vector3 Evaluate(float t) const;
    float Length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }
    const std::vector<Vector3>& points() const { return points_; }

private:
    // Point on segment `segment` at local parameter u in [0, 1].
    Vector3 SegmentPoint(size_t segment, float u) const;

    std::vector<Vector3> points_;
    PathType type_ = PathType::Linear;
    int resolution_ = 10;
    // Cumulative length at each sample (resolution samples per segment, plus the start).
    std::vector<float> lengths_;
};

}  // namespace engine
