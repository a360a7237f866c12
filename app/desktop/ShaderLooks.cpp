/*
 * Imitates two material shaders by splitting one draw command into many plain coloured quads.
 * Expand picks the look by the material's shader name and passes on the base command, whose
 * corners, colour and clip the pieces build on. Spectrum lays a grid of cells with moving bars;
 * Tiles lays a scrolling, turning checker clipped to the rectangle. Both derive their motion from
 * seconds alone and keep no state, so the same inputs give the same quads.
 */
#include "app/desktop/ShaderLooks.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Graphic.h"
#include "engine/ui/Shader.h"

namespace desktop {

namespace {
using engine::Color;
using engine::Vector2;

// The point at (u, v) of a quad given bottom-left, top-left, top-right, bottom-right.
Vector2 At(const std::array<Vector2, 4>& c, float u, float v) {
    // Blends along the bottom and top edges, then between them. Values outside 0 to 1 run on past
    // the quad, which Tiles needs for its extra tiles.
    Vector2 bottom = c[0] + (c[3] - c[0]) * u;
    Vector2 top = c[1] + (c[2] - c[1]) * u;
    return bottom + (top - bottom) * v;
}

UiDrawCommand Cell(const UiDrawCommand& base, float u0, float v0, float u1, float v1, Color color) {
    // Copying the base keeps its clip and other settings; the shape fields are then reset so that
    // the piece draws as a plain rectangle.
    UiDrawCommand cmd = base;
    cmd.kind = UiDrawCommand::Kind::Quad;
    cmd.glyph = PlaceholderGlyphs::Glyph::None;
    cmd.rounded = false;
    cmd.round = false;
    cmd.corners = {At(base.corners, u0, v0), At(base.corners, u0, v1), At(base.corners, u1, v1),
                   At(base.corners, u1, v0)};
    cmd.color = color;
    return cmd;
}

Color Mix(Color a, Color b, float t) {
    return a + (b - a) * t;
}

void Spectrum(const engine::Material& m, const UiDrawCommand& base, double seconds,
              std::vector<UiDrawCommand>& out) {
    // The lower limit of 1 guards the divisions below, and the upper one bounds how many quads a
    // material can ask for.
    const int columns = std::clamp(m.GetInt("_ColumnCount"), 1, 128);
    const int rows = std::clamp(m.GetInt("_RowCount"), 1, 64);
    const float colGap = std::clamp(m.GetFloat("_ColumnGap"), 0.0f, 0.9f);
    const float rowGap = std::clamp(m.GetFloat("_RowGap"), 0.0f, 0.9f);
    const float speed = m.GetFloat("_AnimationSpeed");
    const float heightScale = m.HasProperty("_HeightMultiplier") ? m.GetFloat("_HeightMultiplier") : 1.0f;
    Color empty = m.GetColor("_EmptyCellColor");
    empty.a *= m.GetFloat("_EmptyCellOpacity");
    const Color left = m.GetColor("_ColorLeft"), middle = m.GetColor("_ColorMiddle"),
                right = m.GetColor("_ColorRight");
    const float cw = 1.0f / static_cast<float>(columns), rh = 1.0f / static_cast<float>(rows);
    for (int c = 0; c < columns; ++c) {
        const float x = (static_cast<float>(c) + 0.5f) * cw;
        // Two blends meet at the middle: with two columns, x is 0.25 and 0.75, giving halfway from
        // left to middle and halfway from middle to right.
        const Color tint = x < 0.5f ? Mix(left, middle, x * 2.0f) : Mix(middle, right, (x - 0.5f) * 2.0f);
        // A bar height that moves with time, the same for every run.
        const double phase = seconds * speed + c * 0.7;
        // The two waves add up to at most 0.5 either way, so level stays within 0 to 1 before
        // scaling.
        const float level = static_cast<float>(0.5 + 0.3 * std::sin(phase) + 0.2 * std::sin(phase * 2.3 + c));
        // Rows count from the bottom: level 0.62 with 10 rows rounds to 6, which lights rows 0 to
        // 5.
        const int lit = static_cast<int>(std::round(std::clamp(level * heightScale, 0.0f, 1.0f) * rows));
        for (int r = 0; r < rows; ++r) {
            Color color = r < lit ? tint : empty;
            color.a *= base.color.a;
            if (color.a <= 0.002f) continue;
            // Half the gap comes off each side: with 10 columns and a gap of 0.2, the first cell
            // runs from 0.01 to 0.09.
            const float u0 = c * cw + cw * colGap * 0.5f, u1 = (c + 1) * cw - cw * colGap * 0.5f;
            const float v0 = r * rh + rh * rowGap * 0.5f, v1 = (r + 1) * rh - rh * rowGap * 0.5f;
            out.push_back(Cell(base, u0, v0, u1, v1, color));
        }
    }
}

void Tiles(const engine::Material& m, const UiDrawCommand& base, double seconds,
           std::vector<UiDrawCommand>& out) {
    const auto tiling = m.GetVector("_Tiling");
    const int nx = std::clamp(static_cast<int>(std::round(tiling.x)), 1, 24);
    const int ny = std::clamp(static_cast<int>(std::round(tiling.y)), 1, 24);
    const auto t = static_cast<float>(seconds);
    float ox = m.GetFloat("_ScrollSpeedX") * t + m.GetFloat("_ManualScrollX");
    float oy = m.GetFloat("_ScrollSpeedY") * t + m.GetFloat("_ManualScrollY");
    // Only the fraction of a tile is kept, also for negative scrolling: -0.25 becomes 0.75. The
    // shift thus stays below one tile however long the time runs.
    ox -= std::floor(ox);
    oy -= std::floor(oy);
    const float angle =
        (m.GetFloat("_RotationSpeed") * t + m.GetFloat("_ManualRotation")) * 3.14159265f / 180.0f;
    const auto pivot = m.GetVector("_Pivot");
    const Vector2 centre = At(base.corners, pivot.x, pivot.y);
    const float cs = std::cos(angle), sn = std::sin(angle);
    auto turn = [&](Vector2 p) {
        // Turning happens in the corners' own coordinates, not in u and v, so tiles keep their
        // shape when the rectangle is not square.
        Vector2 d = p - centre;
        return Vector2{centre.x + d.x * cs - d.y * sn, centre.y + d.x * sn + d.y * cs};
    };
    // A checker of the picture's colour and a darker shade, one tile per repeat, turned about the pivot;
    // one ring of extra tiles covers the corners the turn uncovers, and the mask of the rectangle clips.
    UiDrawCommand clipped = base;
    // The clip is an upright rectangle, so it takes the extremes of the four corners.
    float x0 = base.corners[0].x, y0 = base.corners[0].y, x1 = x0, y1 = y0;
    for (const Vector2& p : base.corners) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    engine::Rect bounds(x0, y0, x1 - x0, y1 - y0);
    if (base.clipped) {
        const float cx0 = std::max(bounds.x, base.clip.x), cy0 = std::max(bounds.y, base.clip.y);
        const float cx1 = std::min(bounds.xMax(), base.clip.xMax()),
                    cy1 = std::min(bounds.yMax(), base.clip.yMax());
        // If the base clip and the rectangle do not meet, the size becomes zero instead of
        // negative.
        bounds = engine::Rect(cx0, cy0, std::max(0.0f, cx1 - cx0), std::max(0.0f, cy1 - cy0));
    }
    clipped.clipped = true;
    clipped.clip = bounds;
    const Color light = base.color;
    Color dark = base.color * 0.6f;
    // Sets the alpha back so that both shades are equally translucent.
    dark.a = base.color.a;
    const float tw = 1.0f / static_cast<float>(nx), th = 1.0f / static_cast<float>(ny);
    // The margin on each side is the larger tile count: 4 by 2 tiles give i from -4 to 7 and j
    // from -4 to 5, 120 quads in all.
    const int ring = std::max(nx, ny);
    for (int j = -ring; j < ny + ring; ++j)
        for (int i = -ring; i < nx + ring; ++i) {
            const float u0 = (static_cast<float>(i) + ox) * tw, v0 = (static_cast<float>(j) + oy) * th;
            // The lowest bit alternates for negative sums as well, so the checker runs on through
            // the margin.
            UiDrawCommand cmd = Cell(clipped, u0, v0, u0 + tw, v0 + th, ((i + j) & 1) ? dark : light);
            for (Vector2& p : cmd.corners) p = turn(p);
            out.push_back(std::move(cmd));
        }
}
}  // namespace

bool ShaderLooks::Expand(const engine::Graphic& graphic, const UiDrawCommand& base, double seconds,
                         std::vector<UiDrawCommand>& out) {
    const engine::Material* m = graphic.material.get();
    // False leaves out untouched, which tells the caller that nothing was drawn in place of base.
    if (!m) return false;
    if (m->shaderName() == engine::Shader::kAudioSpectrum) {
        Spectrum(*m, base, seconds, out);
        return true;
    }
    if (m->shaderName() == engine::Shader::kScrollingRotating) {
        Tiles(*m, base, seconds, out);
        return true;
    }
    return false;
}

}  // namespace desktop
