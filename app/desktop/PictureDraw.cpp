// Pictures drawn by the frame renderer in place of placeholder shapes.
#include <algorithm>
#include <cmath>

#include "app/desktop/FrameRenderer.h"
#include "app/desktop/ReadableText.h"
#include "engine/ui/Text.h"

namespace desktop {

bool FrameRenderer::DrawPicture(std::string_view picture, const std::array<engine::Vector2, 4>& c,
                                float degrees, engine::Color tint, bool flipX) {
    using engine::Vector2;
    const PictureAtlas::Entry* entry = pictures_.Get(picture);
    if (!entry) return false;
    // The quad's centre and half-edge directions (corners bottom-left, top-left, top-right, bottom-right).
    Vector2 centre = (c[0] + c[2]) * 0.5f;
    Vector2 u = ((c[3] - c[0]) + (c[2] - c[1])) * 0.25f;
    Vector2 v = ((c[1] - c[0]) + (c[2] - c[3])) * 0.25f;
    float lu = u.magnitude(), lv = v.magnitude();
    if (lu <= 0.0f || lv <= 0.0f) return true;  // nothing to draw into
    u = u * (1.0f / lu);
    v = v * (1.0f / lv);
    if (flipX) u = u * -1.0f;
    // The picture's half extents, turned, fitted inside the quad's half extents.
    float rad = degrees * 3.14159265f / 180.0f;
    float cs = std::cos(rad), sn = std::sin(rad);
    float hx = static_cast<float>(entry->width) * 0.5f, hy = static_cast<float>(entry->height) * 0.5f;
    if (degrees == 0.0f) {
        float scale = std::min(lu / hx, lv / hy);
        hx *= scale;
        hy *= scale;
    } else {
        // A turned picture is a slim thing across its square (a knife corner to corner): turned along the
        // quad's long side it spans that side, about as wide as the quad.
        float side = std::min(std::max(lu, lv), 2.5f * std::min(lu, lv));
        float scale = side / std::max(hx, hy);
        hx *= scale;
        hy *= scale;
    }
    auto at = [&](float x, float y) {
        float rx = x * cs - y * sn, ry = x * sn + y * cs;
        return centre + u * rx + v * ry;
    };
    std::array<SDL_Vertex, 4> q{Vertex(at(-hx, -hy), tint), Vertex(at(-hx, hy), tint),
                                Vertex(at(hx, hy), tint), Vertex(at(hx, -hy), tint)};
    q[0].tex_coord = {0.0f, 1.0f};
    q[1].tex_coord = {0.0f, 0.0f};
    q[2].tex_coord = {1.0f, 0.0f};
    q[3].tex_coord = {1.0f, 1.0f};
    TextureCache::DrawQuad(renderer_, entry->texture, q);
    return true;
}

void FrameRenderer::DrawWord(std::string_view word, const std::array<engine::Vector2, 4>& c,
                             engine::Color shape) {
    if (word.empty()) return;
    engine::Vector2 lo = c[0], hi = c[0];
    for (const engine::Vector2& p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    engine::Rect box(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
    // As large as fits across the shape with a margin, at most half its height.
    float across = 0.86f * box.width / (static_cast<float>(word.size()) * engine::Text::kGlyphWidth);
    float pixels = std::min(0.5f * box.height, across);
    if (pixels * view_.scale() < 6.0f) return;
    engine::Color opaque = shape.WithAlpha(1.0f);
    engine::Color ink = ReadableText::Contrast(engine::Color::black(), opaque) >=
                                ReadableText::Contrast(engine::Color::white(), opaque)
                            ? engine::Color::black()
                            : engine::Color::white();
    DrawText({std::string(word)}, box, pixels, engine::TextAnchor::MiddleCenter, ink, true);
}

}  // namespace desktop
