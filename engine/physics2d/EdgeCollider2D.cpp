/*
 * Turns the local points into separate two-point edge parts, one for each pair of neighbours that
 * remains after filtering. The setters replace the data and then report it through ShapeChanged.
 */
#include "engine/physics2d/EdgeCollider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

EdgeCollider2D::EdgeCollider2D() : points_{{-0.5f, 0.0f}, {0.5f, 0.0f}} {}

void EdgeCollider2D::setPoints(std::vector<Vector2> pts) {
    points_ = std::move(pts);
    ShapeChanged();
}

void EdgeCollider2D::setEdgeRadius(float r) {
    edgeRadius_ = r < 0 ? 0 : r;
    ShapeChanged();
}

void EdgeCollider2D::BuildShapes(std::vector<ShapePart>& out, Vector2 scale) const {
    std::vector<Vector2> pts;
    for (const Vector2& v : points_) {
        Vector2 p = Vector2::Scale(v + offset(), scale);
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
        // Measured after scaling, against the last point kept: with x = 0, 0.003 and 0.006 the
        // second is dropped and the third stays.
        if (!pts.empty() && (p - pts.back()).sqrMagnitude() < 0.005f * 0.005f) continue;
        pts.push_back(p);
    }
    float radius = edgeRadius_ * std::max(std::fabs(scale.x), std::fabs(scale.y));
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        ShapePart part;
        part.kind = ShapePart::Kind::Edge;
        part.points = {pts[i], pts[i + 1]};
        part.radius = radius;
        out.push_back(std::move(part));
    }
}

}  // namespace engine
