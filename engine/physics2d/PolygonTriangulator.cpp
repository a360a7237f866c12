/*
 * Tests and cleans outlines and cuts them into triangles by ear clipping. Triangulate cleans its
 * input, brings it to counter-clockwise order and then relies on that winding: a positive Cross
 * means a convex corner.
 */
#include "engine/physics2d/PolygonTriangulator.h"

#include <cmath>

namespace engine {
namespace {

// Twice the signed area of the triangle o, a, b, positive when the turn is to the left: (0, 0),
// (1, 0), (0, 1) gives 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    // Counter-clockwise triangle; points on the boundary count as inside so that touching vertices block.
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Compared with Cross results, so it is twice an area, not an area.
constexpr float kMinTriangleArea2 = 1e-5f;

}  // namespace

float PolygonTriangulator::SignedArea2(const std::vector<Vector2>& points) {
    float a = 0;
    size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        const Vector2& p = points[i];
        // The index wraps so that the last point joins the first. A unit square sums to 2.
        const Vector2& q = points[(i + 1) % n];
        a += p.x * q.y - q.x * p.y;
    }
    return a;
}

bool PolygonTriangulator::IsConvex(const std::vector<Vector2>& points) {
    size_t n = points.size();
    if (n < 3) return false;
    float sign = 0;
    for (size_t i = 0; i < n; ++i) {
        float c = Cross(points[i], points[(i + 1) % n], points[(i + 2) % n]);
        // Nearly straight corners have no reliable sign and are ignored. If all corners are like
        // that, sign stays 0 and the outline is not convex.
        if (std::fabs(c) < 1e-7f) continue;
        if (sign == 0) {
            sign = c;
        } else if ((c > 0) != (sign > 0)) {
            return false;
        }
    }
    return sign != 0;
}

std::vector<Vector2> PolygonTriangulator::Clean(const std::vector<Vector2>& points, float minDistance) {
    std::vector<Vector2> out;
    float minSq = minDistance * minDistance;
    for (const Vector2& p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
        // Compares with the last kept point, so small steps add up: of x = 0, 0.003 and 0.006 with
        // the default distance, only 0.003 is dropped.
        if (!out.empty() && (p - out.back()).sqrMagnitude() < minSq) continue;
        out.push_back(p);
    }
    while (out.size() > 1 && (out.front() - out.back()).sqrMagnitude() < minSq) out.pop_back();
    return out;
}

std::vector<PolygonTriangulator::Triangle> PolygonTriangulator::Triangulate(
    const std::vector<Vector2>& input) {
    std::vector<Triangle> out;
    std::vector<Vector2> pts = Clean(input);
    if (pts.size() < 3) return out;
    if (SignedArea2(pts) < 0) std::vector<Vector2>(pts.rbegin(), pts.rend()).swap(pts);

    std::vector<size_t> idx(pts.size());
    for (size_t i = 0; i < idx.size(); ++i) idx[i] = i;
    // Counts failed corners since the last cut. Two rounds without an ear end the loop, so a
    // self-crossing outline yields the triangles found so far instead of looping forever.
    size_t guard = 0;
    size_t i = 0;
    while (idx.size() > 3 && guard < idx.size() * 2) {
        size_t n = idx.size();
        size_t ip = idx[(i + n - 1) % n], ic = idx[i % n], in = idx[(i + 1) % n];
        Vector2 a = pts[ip], b = pts[ic], c = pts[in];
        bool ear = Cross(a, b, c) > 0;
        if (ear) {
            for (size_t k = 0; k < n && ear; ++k) {
                size_t v = idx[k];
                if (v == ip || v == ic || v == in) continue;
                // A vertex at the same position as a corner would count as inside, because the
                // boundary does, and would block a valid ear.
                if (pts[v] == a || pts[v] == b || pts[v] == c) continue;
                if (InTriangle(pts[v], a, b, c)) ear = false;
            }
        }
        if (ear) {
            // A sliver is still removed from the outline, just not emitted, so clipping can go on.
            if (Cross(a, b, c) > kMinTriangleArea2) out.push_back({a, b, c});
            idx.erase(idx.begin() + static_cast<long>(i % n));
            guard = 0;
            if (i >= idx.size()) i = 0;
        } else {
            ++guard;
            i = (i + 1) % n;
        }
    }
    // Not true when the guard stopped the loop with more corners left.
    if (idx.size() == 3) {
        Vector2 a = pts[idx[0]], b = pts[idx[1]], c = pts[idx[2]];
        if (Cross(a, b, c) > kMinTriangleArea2) out.push_back({a, b, c});
    }
    return out;
}

}  // namespace engine
