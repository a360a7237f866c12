#pragma once

#include <deque>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// Leaves a fading line behind its moving object: after every frame's updates it records the object's
// position when it moved at least `minVertexDistance` from the last point, and drops points older than
// `time` seconds (game time).
class TrailRenderer : public Renderer {
public:
    float time = 5.0f;
    float minVertexDistance = 0.1f;
    bool emitting = true;
    bool autodestruct = false;
    float startWidth = 1.0f;
    float endWidth = 0.0f;
    float widthMultiplier = 1.0f;
    Color startColor = Color::white();
    Color endColor = Color::white().WithAlpha(0.0f);

    // Removes every point.
    void Clear() { points_.clear(); }
    int positionCount() const { return static_cast<int>(points_.size()); }
    Vector3 GetPosition(int index) const;
    // Newest last.
    std::vector<Vector3> GetPositions() const;
    // World length along the points, ending at the object's current position.
    float Length() const;
    void AddPosition(Vector3 position);

    void OnEnable() override;
    void LateUpdate() override;
    Bounds bounds() const override;
    bool HasContent() const override { return !points_.empty(); }
    void CollectDrawItems(std::vector<DrawItem>& out) const override;

private:
    struct Point {
        Vector3 position;
        double at;
    };
    double Now() const;
    std::deque<Point> points_;
    bool hadPoints_ = false;
};

}  // namespace engine
