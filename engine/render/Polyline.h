#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

// A vector polyline through its points in the object's local space, drawn with one thickness and colour
// and round joins. Changes show on the next drawn frame.
class Polyline : public Renderer {
public:
    float Thickness = 0.1f;  // world units
    Color color = Color::white();
    bool closed = false;

    void AddPoint(Vector3 point) { points_.push_back(point); }
    void AddPoints(std::span<const Vector3> points) {
        points_.insert(points_.end(), points.begin(), points.end());
    }
    void SetPoints(std::vector<Vector3> points) { points_ = std::move(points); }
    void SetPoint(int index, Vector3 point);
    void ClearPoints() { points_.clear(); }
    const std::vector<Vector3>& points() const { return points_; }
    int Count() const { return static_cast<int>(points_.size()); }
    std::vector<Vector3> WorldPoints() const;

    Bounds bounds() const override;
    bool HasContent() const override { return !points_.empty() && Thickness > 0.0f; }
    void CollectDrawItems(std::vector<DrawItem>& out) const override;

private:
    std::vector<Vector3> points_;
};

}  // namespace engine
