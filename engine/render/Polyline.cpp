/*
 * Places the polyline's local points in the world and hands them on as one line item. Points are
 * transformed anew for each request, so a moved object or edited point needs no refresh; bounds()
 * and CollectDrawItems both go through WorldPoints.
 */
#include "engine/render/Polyline.h"

#include <algorithm>

#include "engine/scene/Transform.h"

namespace engine {

// An index outside the list is ignored; it does not grow the list.
void Polyline::SetPoint(int index, Vector3 point) {
    if (index >= 0 && index < Count()) points_[static_cast<size_t>(index)] = point;
}

std::vector<Vector3> Polyline::WorldPoints() const {
    std::vector<Vector3> out;
    out.reserve(points_.size());
    for (const Vector3& p : points_) out.push_back(transform()->TransformPoint(p));
    return out;
}

Bounds Polyline::bounds() const {
    if (points_.empty()) return Renderer::bounds();
    std::vector<Vector3> w = WorldPoints();
    Vector3 lo = w[0], hi = w[0];
    for (const Vector3& p : w) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    float pad = Thickness * 0.5f;
    return Bounds{(lo + hi) * 0.5f, (hi - lo) * 0.5f + Vector3(pad, pad, 0)};
}

void Polyline::CollectDrawItems(std::vector<DrawItem>& out) const {
    if (!HasContent()) return;
    DrawItem item;
    item.kind = DrawItemKind::Line;
    item.points = WorldPoints();
    // Repeated so that the line has both a start and an end, as a single point forms no segment.
    if (item.points.size() == 1) item.points.push_back(item.points[0]);  // a dot
    item.rect = RectOf(bounds());
    item.color = item.endColor = color;
    float scale = transform()->lossyScale().x;
    item.startWidth = item.endWidth = Thickness * scale;
    item.loop = closed;
    item.capVertices = 8;
    item.roundJoins = true;
    out.push_back(std::move(item));
}

}  // namespace engine
