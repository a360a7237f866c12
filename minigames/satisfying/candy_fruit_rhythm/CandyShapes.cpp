/*
 * Builds the candy outlines in code as closed lists of points and measures how far a point lies
 * from them. Curved shapes are sampled straight from formulas, while shapes with straight edges
 * pass their corners through Densify. Checkpoints and start points are indices into the finished
 * outline, so they are worked out after it. The distance functions join the last point back to the
 * first, so an outline must not repeat its first point at the end.
 */
#include "minigames/satisfying/candy_fruit_rhythm/CandyShapes.h"

#include <algorithm>
#include <cmath>

namespace Parvand::Game2 {
namespace {

using engine::Vector2;

constexpr float kPi = 3.14159265f;

// Points every ~0.25 units along the straight edges of a closed polygon.
std::vector<Vector2> Densify(const std::vector<Vector2>& corners, std::vector<int>* cornerIndices) {
    // An edge contributes its start but not its end, which the next edge adds, so no corner
    // appears twice. The step count is rounded down: a 3.6 unit edge gives 14 steps of about
    // 0.257. cornerIndices may be null.
    std::vector<Vector2> out;
    for (size_t i = 0; i < corners.size(); ++i) {
        Vector2 a = corners[i];
        Vector2 b = corners[(i + 1) % corners.size()];
        if (cornerIndices) cornerIndices->push_back(static_cast<int>(out.size()));
        float len = std::hypot(b.x - a.x, b.y - a.y);
        int steps = std::max(1, static_cast<int>(len / 0.25f));
        for (int s = 0; s < steps; ++s) {
            float t = static_cast<float>(s) / static_cast<float>(steps);
            out.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
        }
    }
    return out;
}

std::vector<int> Evenly(int pointCount, int count) {
    std::vector<int> out;
    // Multiplying before dividing spreads the rounding: 42 points and 6 checkpoints give 0, 7, 14,
    // 21, 28 and 35.
    for (int i = 0; i < count; ++i) out.push_back(i * pointCount / count);
    return out;
}

CandyShape Circle() {
    CandyShape s{"Circle", {}, {}, {}, {}};
    for (int i = 0; i < 48; ++i) {
        float a = 2.0f * kPi * static_cast<float>(i) / 48.0f;
        s.outline.push_back({1.6f * std::cos(a), 1.6f * std::sin(a)});
    }
    s.checkpoints = Evenly(48, 6);
    s.starts = {0};
    return s;
}

CandyShape Triangle() {
    CandyShape s{"Triangle", {}, {}, {}, {}};
    std::vector<int> corners;
    s.outline = Densify({{0.0f, 1.8f}, {-1.8f, -1.3f}, {1.8f, -1.3f}}, &corners);
    // The sides get 14 points each, so the checkpoints fall on the three corners and the middles
    // of the sides.
    s.checkpoints = Evenly(static_cast<int>(s.outline.size()), 6);
    s.dangers = {{0.0f, -0.2f}};
    s.starts = {corners[0], corners[1], corners[2]};
    return s;
}

CandyShape Star() {
    CandyShape s{"Star", {}, {}, {}, {}};
    std::vector<Vector2> corners;
    for (int i = 0; i < 10; ++i) {
        float a = kPi / 2.0f + 2.0f * kPi * static_cast<float>(i) / 10.0f;
        float r = (i % 2 == 0) ? 1.9f : 0.85f;
        corners.push_back({r * std::cos(a), r * std::sin(a)});
    }
    std::vector<int> indices;
    s.outline = Densify(corners, &indices);
    // Even corners are the tips. With 5 steps per edge their outline indices are 0, 10, 20, 30 and
    // 40.
    for (int i = 0; i < 10; i += 2) s.checkpoints.push_back(indices[static_cast<size_t>(i)]);
    s.dangers = {{0.0f, 0.0f}};
    s.starts = {indices[0], indices[4]};
    return s;
}

CandyShape Umbrella() {
    CandyShape s{"Umbrella", {}, {}, {}, {}};
    std::vector<Vector2> corners;
    // Both ends of the arc are included, giving 13 corners from the right rim to the left.
    for (int i = 0; i <= 12; ++i) {
        float a = kPi * static_cast<float>(i) / 12.0f;
        corners.push_back({1.8f * std::cos(a), 0.2f + 1.4f * std::sin(a)});
    }
    // Along the canopy's edge back to the handle, down and around its hook.
    corners.push_back({0.15f, 0.2f});
    corners.push_back({0.15f, -1.3f});
    corners.push_back({0.6f, -1.3f});
    corners.push_back({0.6f, -1.6f});
    corners.push_back({-0.15f, -1.6f});
    corners.push_back({-0.15f, 0.2f});
    s.outline = Densify(corners, nullptr);
    s.checkpoints = Evenly(static_cast<int>(s.outline.size()), 7);
    s.dangers = {{0.0f, 0.9f}};
    s.starts = {0};
    return s;
}

CandyShape Heart() {
    CandyShape s{"Heart", {}, {}, {}, {}};
    for (int i = 0; i < 56; ++i) {
        float t = 2.0f * kPi * static_cast<float>(i) / 56.0f;
        float x = 16.0f * std::pow(std::sin(t), 3.0f);
        float y = 13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) - std::cos(4 * t);
        s.outline.push_back({x * 0.11f, y * 0.11f + 0.2f});
    }
    s.checkpoints = Evenly(56, 8);
    // Point 0 is the notch at the top and point 28, half way round, the tip at the bottom.
    s.starts = {0, 28};
    return s;
}

}  // namespace

const std::vector<CandyShape>& CandyShapes() {
    static const std::vector<CandyShape> shapes = {Circle(), Triangle(), Star(), Umbrella(), Heart()};
    return shapes;
}

float DistanceToSegment(Vector2 a, Vector2 b, Vector2 p) {
    float dx = b.x - a.x;
    float dy = b.y - a.y;
    float len2 = dx * dx + dy * dy;
    // A segment of zero length is treated as the point a, which avoids a division by zero.
    float t = len2 > 0.0f ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    return std::hypot(a.x + dx * t - p.x, a.y + dy * t - p.y);
}

float DistanceToOutline(const std::vector<Vector2>& outline, Vector2 p) {
    // An empty outline returns this large value, so no point counts as near it.
    float best = 1e9f;
    for (size_t i = 0; i < outline.size(); ++i)
        best = std::min(best, DistanceToSegment(outline[i], outline[(i + 1) % outline.size()], p));
    return best;
}

}  // namespace Parvand::Game2
