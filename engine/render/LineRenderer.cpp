/*
 * Stores a polyline and turns it into one Line draw item. Positions are kept as given;
 * WorldPositions converts them if they are local, and length, bounds and the draw item all work
 * from its result.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
Bounds BoundsOf(const std::vector<Vector3>& pts, float pad) {
    if (pts.empty()) return {};
    Vector3 lo = pts[0], hi = pts[0];
    for (const Vector3& p : pts) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    // Half extents, padded in x and y only. Points (0,0,0) and (4,2,0) with pad 0.5 give centre
    // (2,1,0) and extents (2.5,1.5,0).
    Vector3 e = (hi - lo) * 0.5f + Vector3{pad, pad, 0};
    return Bounds{(lo + hi) * 0.5f, e};
}
}  // namespace

void LineRenderer::setPositionCount(int count) {
    // A negative count empties the line.
    positions_.resize(static_cast<size_t>(std::max(0, count)));
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    // A bad index is logged and dropped; the line never grows here.
    if (index < 0 || index >= positionCount()) {
        Log::Warning("LineRenderer.SetPosition: index " + std::to_string(index) + " is out of range (count " +
                     std::to_string(positionCount()) + ")");
        return;
    }
    positions_[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        Log::Warning("LineRenderer.GetPosition: index " + std::to_string(index) + " is out of range");
        return {};
    }
    return positions_[static_cast<size_t>(index)];
}

void LineRenderer::SetPositions(const std::vector<Vector3>& positions) {
    positions_ = positions;
}

float LineRenderer::WidthAt(float t) const {
    // Widths 1 to 3 with multiplier 2 give 1.5 * 2 = 3 at t = 0.25.
    return Mathf::Lerp(startWidth, endWidth, t) * widthMultiplier;
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
    if (useWorldSpace) return positions_;
    std::vector<Vector3> out;
    out.reserve(positions_.size());
    // Converted on each call, so the result follows the object as it moves.
    for (const Vector3& p : positions_) out.push_back(transform()->TransformPoint(p));
    return out;
}

float LineRenderer::WorldLength() const {
    auto pts = WorldPositions();
    float len = 0.0f;
    for (size_t i = 1; i < pts.size(); ++i) len += Vector3::Distance(pts[i - 1], pts[i]);
    // With two points the closing segment would count the same stretch twice. A 3-4-5 triangle
    // measures 7 open and 12 looped.
    if (loop && pts.size() > 2) len += Vector3::Distance(pts.back(), pts.front());
    return len;
}

Bounds LineRenderer::bounds() const {
    // Half the wider end is enough padding for the whole line, as the width runs linearly between
    // the ends.
    return BoundsOf(WorldPositions(), std::max(startWidth, endWidth) * widthMultiplier * 0.5f);
}

void LineRenderer::CollectDrawItems(std::vector<DrawItem>& out) const {
    if (positions_.size() < 2) return;
    DrawItem item;
    item.kind = DrawItemKind::Line;
    item.points = WorldPositions();
    item.rect = RectOf(bounds());
    item.color = startColor;
    item.endColor = endColor;
    // DrawItem has no multiplier field, so the widths go out already scaled.
    item.startWidth = startWidth * widthMultiplier;
    item.endWidth = endWidth * widthMultiplier;
    item.loop = loop;
    item.capVertices = numCapVertices;
    item.roundJoins = numCornerVertices > 0;
    out.push_back(std::move(item));
}

}  // namespace engine
