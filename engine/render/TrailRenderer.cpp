/*
 * Samples the object's position into a time-stamped queue, oldest point in front, and turns the
 * queue into a line. LateUpdate first drops expired points, then samples, then checks for
 * autodestruction. That order matters: an emitting trail refills an emptied queue before the
 * check, so it destroys its object only once emitting is off and no points are left.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/scene/Transform.h"

namespace engine {

double TrailRenderer::Now() const {
    return engine().time().time;
}

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return {};
    return points_[static_cast<size_t>(index)].position;
}

std::vector<Vector3> TrailRenderer::GetPositions() const {
    std::vector<Vector3> out;
    out.reserve(points_.size());
    for (const Point& p : points_) out.push_back(p.position);
    return out;
}

float TrailRenderer::Length() const {
    float len = 0.0f;
    for (size_t i = 1; i < points_.size(); ++i)
        len += Vector3::Distance(points_[i - 1].position, points_[i].position);
    // Adds the stretch since the last recorded point, which may still be shorter than
    // minVertexDistance.
    if (!points_.empty()) len += Vector3::Distance(points_.back().position, transform()->position());
    return len;
}

// Skips the emitting and minVertexDistance checks; the point still ages like the sampled ones.
void TrailRenderer::AddPosition(Vector3 position) {
    points_.push_back({position, Now()});
}

void TrailRenderer::OnEnable() {
    // A trail starts where the object is, not where it was when last shown.
    points_.clear();
    // Autodestruct then waits until the trail has had a point since this enabling.
    hadPoints_ = false;
}

void TrailRenderer::LateUpdate() {
    double now = Now();
    while (!points_.empty() && now - points_.front().at > static_cast<double>(time)) points_.pop_front();
    if (emitting) {
        Vector3 pos = transform()->position();
        if (points_.empty() || Vector3::Distance(points_.back().position, pos) >= minVertexDistance)
            points_.push_back({pos, now});
    }
    if (!points_.empty()) hadPoints_ = true;
    if (autodestruct && hadPoints_ && points_.empty()) engine().Destroy(gameObject());
}

Bounds TrailRenderer::bounds() const {
    if (points_.empty()) return Renderer::bounds();
    Vector3 lo = points_[0].position, hi = lo;
    for (const Point& p : points_) {
        lo = {std::min(lo.x, p.position.x), std::min(lo.y, p.position.y), std::min(lo.z, p.position.z)};
        hi = {std::max(hi.x, p.position.x), std::max(hi.y, p.position.y), std::max(hi.z, p.position.z)};
    }
    // Half the widest end, so the box covers the line's thickness: the defaults give max(1, 0) * 1
    // * 0.5 = 0.5.
    float pad = std::max(startWidth, endWidth) * widthMultiplier * 0.5f;
    return Bounds{(lo + hi) * 0.5f, (hi - lo) * 0.5f + Vector3{pad, pad, 0}};
}

void TrailRenderer::CollectDrawItems(std::vector<DrawItem>& out) const {
    if (points_.size() < 2) return;
    DrawItem item;
    item.kind = DrawItemKind::Line;
    // Newest first so the start width and colour sit at the object, as trails are drawn.
    for (auto it = points_.rbegin(); it != points_.rend(); ++it) item.points.push_back(it->position);
    item.rect = RectOf(bounds());
    item.color = startColor;
    item.endColor = endColor;
    item.startWidth = startWidth * widthMultiplier;
    item.endWidth = endWidth * widthMultiplier;
    out.push_back(std::move(item));
}

}  // namespace engine
