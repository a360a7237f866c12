#include "app/desktop/ReadableText.h"

#include <algorithm>
#include <cmath>

namespace desktop {

namespace {

using engine::Color;
using engine::Vector2;

double Channel(float v) {
    double c = std::clamp(static_cast<double>(v), 0.0, 1.0);
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Whether a point lies inside a convex quad or fan (either winding).
bool Inside(const std::vector<Vector2>& poly, Vector2 p) {
    if (poly.size() < 3) return false;
    int sign = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        Vector2 a = poly[i], b = poly[(i + 1) % poly.size()];
        float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        if (std::fabs(cross) < 1e-4f) continue;
        int s = cross > 0 ? 1 : -1;
        if (sign == 0) sign = s;
        if (s != sign) return false;
    }
    return true;
}

bool Covers(const UiDrawCommand& c, Vector2 p) {
    if (c.clipped && !c.clip.Contains(p)) return false;
    if (c.kind == UiDrawCommand::Kind::Text) return false;
    // A picture's colours are its own: the labels on it take a halo instead.
    if (!c.picture.empty()) return false;
    if (c.kind == UiDrawCommand::Kind::Polygon) return Inside(c.fan, p);
    // A glyph covers only part of its rectangle: what shows around it is what lies below.
    if (c.glyph != PlaceholderGlyphs::Glyph::None && c.glyph != PlaceholderGlyphs::Glyph::Circle)
        return false;
    std::vector<Vector2> quad(c.corners.begin(), c.corners.end());
    if (!Inside(quad, p)) return false;
    if (c.round) {  // an ellipse inside the quad
        Vector2 centre = (c.corners[0] + c.corners[2]) * 0.5f;
        float rx = Vector2::Distance(c.corners[0], c.corners[3]) * 0.5f;
        float ry = Vector2::Distance(c.corners[0], c.corners[1]) * 0.5f;
        if (rx <= 0 || ry <= 0) return false;
        float dx = (p.x - centre.x) / rx, dy = (p.y - centre.y) / ry;
        return dx * dx + dy * dy <= 1.0f;
    }
    return true;
}

Vector2 CentreOf(const UiDrawCommand& c) {
    return (c.corners[0] + c.corners[2]) * 0.5f;
}

}  // namespace

double ReadableText::Luminance(Color c) {
    return 0.2126 * Channel(c.r) + 0.7152 * Channel(c.g) + 0.0722 * Channel(c.b);
}

double ReadableText::Contrast(Color a, Color b) {
    double la = Luminance(a), lb = Luminance(b);
    if (la < lb) std::swap(la, lb);
    return (la + 0.05) / (lb + 0.05);
}

Color ReadableText::Blend(Color top, Color below) {
    float a = std::clamp(top.a, 0.0f, 1.0f);
    return {top.r * a + below.r * (1 - a), top.g * a + below.g * (1 - a), top.b * a + below.b * (1 - a),
            1.0f};
}

Color ReadableText::BackdropAt(const std::vector<UiDrawCommand>& commands, size_t index, Color base) {
    Vector2 p = CentreOf(commands[index]);
    // The topmost opaque layer under the point, then the translucent ones above it in order.
    size_t first = 0;
    for (size_t j = index; j-- > 0;) {
        if (commands[j].color.a >= 0.999f && Covers(commands[j], p)) {
            first = j;
            base = commands[j].color;
            break;
        }
    }
    for (size_t j = first; j < index; ++j)
        if (commands[j].color.a < 0.999f && Covers(commands[j], p)) base = Blend(commands[j].color, base);
    return Color(base.r, base.g, base.b, 1.0f);
}

namespace {

// Whether the point lies on a picture drawn before command `index` (above every opaque shape under it).
bool PictureAt(const std::vector<UiDrawCommand>& commands, size_t index, Vector2 p) {
    for (size_t j = index; j-- > 0;) {
        const UiDrawCommand& c = commands[j];
        if (c.kind != UiDrawCommand::Kind::Quad || (c.clipped && !c.clip.Contains(p))) continue;
        if (!c.picture.empty()) {
            std::vector<Vector2> quad(c.corners.begin(), c.corners.end());
            if (Inside(quad, p)) return true;
            continue;
        }
        if (c.color.a >= 0.999f && Covers(c, p)) return false;
    }
    return false;
}

// Whether an opaque shape of the draw list lies under the point: else the world shows there, whose colours
// the list does not know.
bool ShapeUnder(const std::vector<UiDrawCommand>& commands, size_t index, Vector2 p) {
    for (size_t j = index; j-- > 0;)
        if (commands[j].color.a >= 0.999f && Covers(commands[j], p)) return true;
    return false;
}

// Points across the middle band of a label's rectangle, where its glyphs run.
std::vector<Vector2> Samples(const UiDrawCommand& c) {
    std::vector<Vector2> out;
    Vector2 left = (c.corners[0] + c.corners[1]) * 0.5f, right = (c.corners[3] + c.corners[2]) * 0.5f;
    for (float t : {0.5f, 0.3f, 0.7f, 0.15f, 0.85f}) out.push_back(Vector2::LerpUnclamped(left, right, t));
    return out;
}

}  // namespace

bool ReadableText::OnPicture(const std::vector<UiDrawCommand>& commands, size_t index) {
    for (Vector2 p : Samples(commands[index]))
        if (PictureAt(commands, index, p)) return true;
    return false;
}

bool ReadableText::OnWorld(const std::vector<UiDrawCommand>& commands, size_t index) {
    for (Vector2 p : Samples(commands[index]))
        if (!ShapeUnder(commands, index, p)) return true;
    return false;
}

Color ReadableText::BehindLabel(const std::vector<UiDrawCommand>& commands, size_t index, Color base) {
    const UiDrawCommand& c = commands[index];
    if (c.halo) return Color(c.haloColor.r, c.haloColor.g, c.haloColor.b, 1.0f);
    return BackdropAt(commands, index, base);
}

void ReadableText::Apply(std::vector<UiDrawCommand>& commands, Color base) {
    for (size_t i = 0; i < commands.size(); ++i) {
        UiDrawCommand& c = commands[i];
        if (c.kind != UiDrawCommand::Kind::Text) continue;
        if (OnPicture(commands, i) || OnWorld(commands, i)) {
            // A label on a picture, or on the game's world, keeps its colour and reads against a rim of
            // black or white around it.
            Color own(c.color.r, c.color.g, c.color.b, 1.0f);
            c.halo = true;
            c.haloColor = Contrast(own, Color::black()) >= Contrast(own, Color::white()) ? Color::black()
                                                                                         : Color::white();
            continue;
        }
        Color behind = BackdropAt(commands, i, base);
        if (Contrast(Blend(c.color, behind), behind) >= kMinimumContrast) continue;
        Color dark(0.0f, 0.0f, 0.0f, 1.0f), light(1.0f, 1.0f, 1.0f, 1.0f);
        Color pick = Contrast(dark, behind) >= Contrast(light, behind) ? dark : light;
        // A label fading in or out keeps its fade; a steady translucent one is drawn solid.
        c.color = Color(pick.r, pick.g, pick.b, c.color.a < 0.5f ? c.color.a : 1.0f);
    }
}

}  // namespace desktop
