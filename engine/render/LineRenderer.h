#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// A polyline through its positions, in world space or in the object's local space.
class LineRenderer : public Renderer {
public:
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    float widthMultiplier = 1.0f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    bool useWorldSpace = true;
    bool loop = false;
    // Round caps at both ends (drawn when above zero) and rounded corners.
    int numCapVertices = 0;
    int numCornerVertices = 0;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Grows with points at the origin or drops points from the end.
    void setPositionCount(int count);
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& positions);
    const std::vector<Vector3>& positions() const { return positions_; }

    // Width at a fraction 0..1 along the line (linear from start to end, times the multiplier).
    float WidthAt(float t) const;
    Color ColorAt(float t) const { return Color::Lerp(startColor, endColor, t); }
    // The positions in world space.
    std::vector<Vector3> WorldPositions() const;
    // Sum of segment lengths in world space (with the closing segment when looping).
    float WorldLength() const;

    Bounds bounds() const override;
    bool HasContent() const override { return positions_.size() >= 2; }
    void CollectDrawItems(std::vector<DrawItem>& out) const override;

private:
    std::vector<Vector3> positions_{{0, 0, 0}, {0, 0, 1}};
};

}  // namespace engine
