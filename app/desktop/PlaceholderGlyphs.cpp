/*
 * Picks a simple shape for a sprite from words in its name and paints it with quads, ellipses and
 * triangle fans through a FrameRenderer. ForName chooses, Draw paints, and neither keeps state
 * between calls. Draw fits a square into the middle of the quad and places most shapes in its -1
 * to 1 coordinates, so they keep their proportions in a stretched quad. Pieces are painted in call
 * order, so a detail such as a keyhole or a door comes after the body it lies on. DrawRounded
 * stands apart from the glyphs and follows the whole quad.
 */
#include "app/desktop/PlaceholderGlyphs.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "app/desktop/FrameRenderer.h"
#include "app/desktop/PictureTable.h"
#include "engine/core/AsciiLower.h"

namespace desktop {

namespace {

using engine::Color;
using engine::Vector2;
using Glyph = PlaceholderGlyphs::Glyph;

constexpr float kPi = 3.14159265f;

// A case-sensitive substring search: the words must be lower case to match the lowered name that
// ForName passes.
bool Has(const std::string& n, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (n.find(w) != std::string::npos) return true;
    return false;
}

// Glyph space: (u, v) in [-1, 1] over the square centred in the quad, v up.
struct Frame {
    // u and v are half edges of the square, so At(1, 1) is its top right corner and At(0, 0) its
    // centre.
    Vector2 centre, u, v;
    Vector2 At(float x, float y) const { return centre + u * x + v * y; }
    std::array<Vector2, 4> Box(float x0, float y0, float x1, float y1) const {
        return {At(x0, y0), At(x0, y1), At(x1, y1), At(x1, y0)};
    }
};

// Averages opposite edges and halves them, which gives half axes that follow a rotated quad, then
// cuts the longer one to the length of the shorter. A 200 by 100 quad gives lengths 100 and 50;
// both end at 50, so the glyph takes the middle 100 by 100.
Frame SquareIn(const std::array<Vector2, 4>& c) {
    Vector2 centre = (c[0] + c[2]) * 0.5f;
    Vector2 u = ((c[3] - c[0]) + (c[2] - c[1])) * 0.25f;
    Vector2 v = ((c[1] - c[0]) + (c[2] - c[3])) * 0.25f;
    float lu = u.magnitude(), lv = v.magnitude();
    float side = std::min(lu, lv);
    // A zero axis is left alone, since side / lu would then be 0 / 0 and spread NaN into the
    // corners.
    if (lu > 0) u = u * (side / lu);
    if (lv > 0) v = v * (side / lv);
    return {centre, u, v};
}

// A bar from a to b (glyph space) of the given half thickness.
void Bar(FrameRenderer& r, const Frame& f, Vector2 a, Vector2 b, float half, Color color) {
    Vector2 d = b - a;
    float len = d.magnitude();
    if (len <= 0) return;
    // The direction turned by a quarter and scaled to the half thickness: from (0, 0) to (2, 0)
    // with half 0.1, n is (0, 0.1) and the bar spans v from -0.1 to 0.1.
    Vector2 n{-d.y / len * half, d.x / len * half};
    r.FillQuad({f.At(a.x - n.x, a.y - n.y), f.At(a.x + n.x, a.y + n.y), f.At(b.x + n.x, b.y + n.y),
                f.At(b.x - n.x, b.y - n.y)},
               color);
}

void Disc(FrameRenderer& r, const Frame& f, float x, float y, float radius, Color color) {
    r.FillEllipse(f.Box(x - radius, y - radius, x + radius, y + radius), color, 24);
}

// A convex polygon given in glyph space, as a fan around its first point's centroid.
void Polygon(FrameRenderer& r, const Frame& f, const std::vector<Vector2>& pts, Color color) {
    // Needs at least one point, as the mean divides by the count and the fan closes on the first
    // point. The mean of a convex outline lies inside it, so the fan's triangles do not overlap.
    Vector2 mid{0, 0};
    for (Vector2 p : pts) mid = mid + p;
    mid = mid * (1.0f / static_cast<float>(pts.size()));
    std::vector<Vector2> fan{f.At(mid.x, mid.y)};
    for (Vector2 p : pts) fan.push_back(f.At(p.x, p.y));
    fan.push_back(f.At(pts.front().x, pts.front().y));
    r.FillFan(fan, color);
}

// Alpha is kept, so darker details fade together with the glyph.
Color Darker(Color c) {
    return Color(c.r * 0.55f, c.g * 0.55f, c.b * 0.55f, c.a);
}

}  // namespace

// The tests run from the top and the first hit wins, so their order is part of the result:
// "btn_close_gold" is Close because "close" is tried before "gold". Moving a test changes the
// glyph of names that hold words from several of them.
Glyph PlaceholderGlyphs::ForName(const std::string& name) {
    std::string n = engine::AsciiLower(name);
    // A minigame's own picture (its hub icon) is art of its own, whatever words its name holds.
    if (n.empty() || n.rfind("icon_lvl_", 0) == 0) return Glyph::None;
    // rfind at position 0 is a prefix test; substr(5) drops "icon_", so the lookup gets the rest
    // of the name in lower case.
    if (n.rfind("icon_", 0) == 0 && !PictureTable::ForMinigame(n.substr(5)).empty()) return Glyph::None;
    if (Has(n, {"close", "btn_x", "icon_x", "exit"})) return Glyph::Close;
    if (Has(n, {"lock"})) return Glyph::Lock;
    if (Has(n, {"video", "reward_ad", "icon_ads"})) return Glyph::Video;
    if (Has(n, {"star"})) return Glyph::Star;
    if (Has(n, {"heart", "favourite", "favorite", "like"})) return Glyph::Heart;
    if (Has(n, {"coin", "gold", "cash", "money"})) return Glyph::Coin;
    if (Has(n, {"setting", "gear", "option"})) return Glyph::Gear;
    if (Has(n, {"home", "house"})) return Glyph::Home;
    if (Has(n, {"plus", "icon_add", "btn_add"})) return Glyph::Plus;
    if (Has(n, {"arrow_left", "back", "prev"})) return Glyph::ArrowLeft;
    if (Has(n, {"arrow_up"})) return Glyph::ArrowUp;
    if (Has(n, {"arrow_down"})) return Glyph::ArrowDown;
    // Left, up and down arrows have returned above, so a name still holding "arrow" here points
    // right.
    if (Has(n, {"arrow", "next"})) return Glyph::ArrowRight;
    // An avatar's frame rings the face inside it (its list icons show the face they frame).
    if (Has(n, {"frame"}) && !Has(n, {"icon"})) return Glyph::Ring;
    // "avatar_frame" has already returned Ring, while "icon_avatar_frame" fails the frame test and
    // becomes a Circle here.
    if (Has(n, {"avatar", "piece", "circle", "round", "ball", "dot", "bubble"})) return Glyph::Circle;
    return Glyph::None;
}

void PlaceholderGlyphs::DrawRounded(FrameRenderer& r, const std::array<Vector2, 4>& c, Color color) {
    Vector2 u = (c[3] - c[0]) * 0.5f, v = (c[1] - c[0]) * 0.5f;
    float w = u.magnitude(), h = v.magnitude();
    if (w <= 0 || h <= 0) return;
    float radius = std::min(w, h) * 0.35f;
    // A 200 by 100 quad has w 100, h 50 and radius 17.5, so ru is 0.175 and rv 0.35. The unequal
    // fractions give the same length along both axes, which keeps the corners circular.
    float ru = radius / w, rv = radius / h;  // the corner radius in the quad's unit axes
    Frame f{(c[0] + c[2]) * 0.5f, u, v};
    // Two overlapping bands and four quarter discs in the corners, one fan so that translucent colours do
    // not darken where pieces overlap.
    std::vector<Vector2> outline;
    const int steps = 6;
    // Arc centres from the top right corner counterclockwise; the order must match the quarter
    // turn that k stands for, or the outline would cross itself.
    const float cx[4] = {1 - ru, -1 + ru, -1 + ru, 1 - ru};
    const float cy[4] = {1 - rv, 1 - rv, -1 + rv, -1 + rv};
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i <= steps; ++i) {
            // k picks the quarter and i moves through it in 15 degree steps: k = 1, i = 3 gives
            // 135 degrees, the middle of the top left corner. Straight edges arise between the end
            // of one arc and the start of the next.
            float a = (static_cast<float>(k) + static_cast<float>(i) / steps) * kPi * 0.5f;
            outline.push_back(f.At(cx[k] + std::cos(a) * ru, cy[k] + std::sin(a) * rv));
        }
    std::vector<Vector2> fan{f.centre};
    fan.insert(fan.end(), outline.begin(), outline.end());
    fan.push_back(outline.front());
    r.FillFan(fan, color);
}

void PlaceholderGlyphs::Draw(FrameRenderer& r, Glyph glyph, const std::array<Vector2, 4>& c, Color color) {
    Frame f = SquareIn(c);
    Color dark = Darker(color);
    switch (glyph) {
        // None and Circle use the given corners and stretch with the quad; the other cases draw in
        // the square f.
        case Glyph::None:
            r.FillQuad(c, color);
            return;
        case Glyph::Circle:
            r.FillEllipse(c, color);
            return;
        case Glyph::Close:
            Disc(r, f, 0, 0, 1.0f, color);
            Bar(r, f, {-0.45f, -0.45f}, {0.45f, 0.45f}, 0.13f, Color(1, 1, 1, color.a));
            Bar(r, f, {-0.45f, 0.45f}, {0.45f, -0.45f}, 0.13f, Color(1, 1, 1, color.a));
            return;
        case Glyph::Ring: {
            const int steps = 36;
            for (int i = 0; i < steps; ++i) {
                float a0 = 2 * kPi * static_cast<float>(i) / steps,
                      a1 = 2 * kPi * static_cast<float>(i + 1) / steps;
                // Radius 0.92 plus half thickness 0.07 reaches 0.99, just inside the square.
                Bar(r, f, {std::cos(a0) * 0.92f, std::sin(a0) * 0.92f},
                    {std::cos(a1) * 0.92f, std::sin(a1) * 0.92f}, 0.07f, color);
            }
            return;
        }
        case Glyph::Plus:
            Bar(r, f, {-0.8f, 0}, {0.8f, 0}, 0.2f, color);
            Bar(r, f, {0, -0.8f}, {0, 0.8f}, 0.2f, color);
            return;
        case Glyph::Star: {
            std::vector<Vector2> pts;
            for (int i = 0; i < 10; ++i) {
                // Ten points 36 degrees apart from the top; even ones are the tips, odd ones the
                // notches between them.
                float a = kPi * 0.5f + static_cast<float>(i) * kPi / 5.0f;
                float rad = i % 2 == 0 ? 0.95f : 0.42f;
                pts.push_back({std::cos(a) * rad, std::sin(a) * rad});
            }
            // A star is not convex: its fan around the centre still covers it exactly.
            std::vector<Vector2> fan{f.At(0, 0)};
            for (Vector2 p : pts) fan.push_back(f.At(p.x, p.y));
            fan.push_back(f.At(pts.front().x, pts.front().y));
            r.FillFan(fan, color);
            return;
        }
        case Glyph::Heart:
            Disc(r, f, -0.38f, 0.3f, 0.42f, color);
            Disc(r, f, 0.38f, 0.3f, 0.42f, color);
            // At v = 0.18 the discs reach out to about 0.782, so the triangle's corners at 0.78
            // meet their edge without a visible step.
            Polygon(r, f, {{-0.78f, 0.18f}, {0.78f, 0.18f}, {0, -0.85f}}, color);
            return;
        case Glyph::Lock: {
            // The shackle as a ring of bars, then the body.
            const int steps = 10;
            for (int i = 0; i < steps; ++i) {
                float a0 = kPi * static_cast<float>(i) / steps, a1 = kPi * static_cast<float>(i + 1) / steps;
                Bar(r, f, {std::cos(a0) * 0.42f, 0.15f + std::sin(a0) * 0.5f},
                    {std::cos(a1) * 0.42f, 0.15f + std::sin(a1) * 0.5f}, 0.1f, dark);
            }
            r.FillQuad(f.Box(-0.7f, -0.9f, 0.7f, 0.15f), color);
            Disc(r, f, 0, -0.35f, 0.14f, dark);
            return;
        }
        case Glyph::Video:
            r.FillQuad(f.Box(-0.95f, -0.6f, 0.95f, 0.6f), color);
            Polygon(r, f, {{-0.3f, -0.35f}, {-0.3f, 0.35f}, {0.4f, 0}}, Color(1, 1, 1, color.a));
            return;
        case Glyph::Coin:
            Disc(r, f, 0, 0, 0.95f, dark);
            // The smaller disc leaves a dark rim 0.17 wide.
            Disc(r, f, 0, 0, 0.78f, color);
            Bar(r, f, {0, -0.45f}, {0, 0.45f}, 0.12f, dark);
            return;
        case Glyph::Gear:
            for (int i = 0; i < 8; ++i) {
                float a = static_cast<float>(i) * kPi / 4.0f;
                // The teeth start at 0.5, well inside the 0.68 disc drawn next, so no gap shows at
                // their roots.
                Bar(r, f, {std::cos(a) * 0.5f, std::sin(a) * 0.5f},
                    {std::cos(a) * 0.95f, std::sin(a) * 0.95f}, 0.16f, color);
            }
            Disc(r, f, 0, 0, 0.68f, color);
            Disc(r, f, 0, 0, 0.28f, dark);
            return;
        case Glyph::Home:
            Polygon(r, f, {{-0.95f, 0.05f}, {0, 0.9f}, {0.95f, 0.05f}}, color);
            // The walls rise to 0.08, past the roof's base at 0.05, which hides the seam.
            r.FillQuad(f.Box(-0.65f, -0.9f, 0.65f, 0.08f), color);
            r.FillQuad(f.Box(-0.18f, -0.9f, 0.18f, -0.3f), dark);
            return;
        case Glyph::ArrowLeft:
        case Glyph::ArrowRight:
        case Glyph::ArrowUp:
        case Glyph::ArrowDown: {
            // Drawn pointing right, turned for the other directions.
            float angle = glyph == Glyph::ArrowRight  ? 0
                          : glyph == Glyph::ArrowUp   ? kPi * 0.5f
                          : glyph == Glyph::ArrowLeft ? kPi
                                                      : -kPi * 0.5f;
            // A plain rotation about the centre: for ArrowUp the tip (0.95, 0) lands on (0, 0.95).
            auto turn = [angle](Vector2 p) {
                return Vector2{p.x * std::cos(angle) - p.y * std::sin(angle),
                               p.x * std::sin(angle) + p.y * std::cos(angle)};
            };
            // The shaft runs to 0.2 while the head begins at 0.05, so the two overlap in any
            // direction.
            Bar(r, f, turn({-0.85f, 0}), turn({0.2f, 0}), 0.18f, color);
            Polygon(r, f, {turn({0.05f, 0.65f}), turn({0.95f, 0}), turn({0.05f, -0.65f})}, color);
            return;
        }
    }
}

}  // namespace desktop
