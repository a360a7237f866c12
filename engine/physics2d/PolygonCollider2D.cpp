/*
 * Stores the outlines of a polygon collider and turns them into shapes for the physics engine. The
 * setters replace points and report the change through ShapeChanged; validation waits until
 * BuildShapes, which scales and cleans each path, then emits it whole or as triangles.
 */
#include "engine/physics2d/PolygonCollider2D.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/physics2d/PolygonTriangulator.h"
#include "engine/scene/SceneObject.h"

namespace engine {

PolygonCollider2D::PolygonCollider2D() {
    // The default outline: a unit pentagon.
    std::vector<Vector2> pentagon;
    for (int i = 0; i < 5; ++i) {
        // Starts at the top and goes counter-clockwise in steps of 72 degrees at radius 0.5: (0,
        // 0.5), then about (-0.476, 0.155).
        float a = Mathf::PI * 0.5f + static_cast<float>(i) * 2.0f * Mathf::PI / 5.0f;
        pentagon.push_back({0.5f * std::cos(a), 0.5f * std::sin(a)});
    }
    paths_.push_back(std::move(pentagon));
}

const std::vector<Vector2>& PolygonCollider2D::points() const {
    return GetPath(0);
}

void PolygonCollider2D::setPoints(std::vector<Vector2> pts) {
    if (paths_.empty()) paths_.emplace_back();
    paths_[0] = std::move(pts);
    ShapeChanged();
}

void PolygonCollider2D::setPathCount(int count) {
    // Growing adds empty paths, which BuildShapes skips with a warning until they are filled.
    paths_.resize(static_cast<size_t>(count < 0 ? 0 : count));
    ShapeChanged();
}

const std::vector<Vector2>& PolygonCollider2D::GetPath(int index) const {
    // Gives a bad index something to refer to, so callers get an empty list instead of a dangling
    // reference.
    static const std::vector<Vector2> none;
    if (index < 0 || index >= pathCount()) return none;
    return paths_[static_cast<size_t>(index)];
}

void PolygonCollider2D::SetPath(int index, std::vector<Vector2> pts) {
    if (index < 0) {
        Log::Error("PolygonCollider2D: negative path index.");
        return;
    }
    // Setting index 3 on a collider with one path leaves paths 1 and 2 empty.
    if (index >= pathCount()) paths_.resize(static_cast<size_t>(index) + 1);
    paths_[static_cast<size_t>(index)] = std::move(pts);
    ShapeChanged();
}

void PolygonCollider2D::BuildShapes(std::vector<ShapePart>& out, Vector2 scale) const {
    for (size_t p = 0; p < paths_.size(); ++p) {
        std::vector<Vector2> pts;
        pts.reserve(paths_[p].size());
        // The offset is added before scaling and so scales too: x 1, offset 0.5 and scale 2 give
        // 3.
        for (const Vector2& v : paths_[p]) pts.push_back(Vector2::Scale(v + offset(), scale));
        pts = PolygonTriangulator::Clean(pts);
        // Tested after scaling, so a path flattened by a zero scale is dropped as well. The
        // absolute value accepts either winding, which a mirroring scale reverses.
        if (pts.size() < 3 || std::fabs(PolygonTriangulator::SignedArea2(pts)) < 1e-5f) {
            Log::Warning("PolygonCollider2D on '" + (gameObject() ? gameObject()->name() : std::string()) +
                         "': path " + std::to_string(p) + " has no area and is skipped.");
            continue;
        }
        if (pts.size() <= 8 && PolygonTriangulator::IsConvex(pts)) {
            ShapePart part;
            part.kind = ShapePart::Kind::Polygon;
            part.points = std::move(pts);
            out.push_back(std::move(part));
            continue;
        }
        for (const auto& tri : PolygonTriangulator::Triangulate(pts)) {
            ShapePart part;
            part.kind = ShapePart::Kind::Polygon;
            part.points.assign(tri.begin(), tri.end());
            out.push_back(std::move(part));
        }
    }
}

}  // namespace engine
