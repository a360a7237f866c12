/*
 * Paints the game's world and UI with an SDL renderer. Draw and DrawIfChanged build the world
 * frame and the UI command list from the engine and take a signature of both; Render then clears
 * the target, draws the world camera by camera, lays the UI over it and lets the caches age.
 * Positions stay in logical units, with y pointing up, until the view turns them into window
 * pixels. The fill methods share vertices_ as scratch space and count on the blend mode that
 * Render sets at the start.
 */
#include "app/desktop/FrameRenderer.h"

#include <algorithm>
#include <cmath>

#include "app/desktop/CanvasDrawList.h"
#include "app/desktop/FigurePictures.h"
#include "app/desktop/FontCache.h"
#include "app/desktop/FrameSignature.h"
#include "app/desktop/ReadableText.h"
#include "app/desktop/WorldPictures.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"

namespace desktop {

namespace {

using engine::Color;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;

Uint8 Byte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

Rect BoundsOf(const std::array<Vector2, 4>& c) {
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vector2& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Without a camera, the world's x and y are taken as logical pixels as they stand.
Vector2 Project(const engine::Camera* camera, Vector3 world) {
    return camera ? camera->WorldToScreenPoint(world).xy() : world.xy();
}

// Screen pixels per world unit around a point.
float PixelsPerUnit(const engine::Camera* camera, Vector3 at) {
    if (!camera) return 1.0f;
    // Measured by projecting a step of one unit along world x: ends at x 300 and 340 on the same
    // height mean 40 pixels per unit. Under a perspective camera this holds only near the given
    // point.
    return Vector2::Distance(Project(camera, at), Project(camera, at + Vector3(1, 0, 0)));
}

}  // namespace

FrameRenderer::FrameRenderer(SDL_Renderer* renderer, FontCache& fonts)
    : renderer_(renderer), fonts_(fonts), textures_(renderer), pictures_(renderer) {}

SDL_Vertex FrameRenderer::Vertex(Vector2 logical, Color color) const {
    Vector2 w = view_.ToWindow(logical);
    SDL_Vertex v;
    v.position = SDL_FPoint{w.x, w.y};
    v.color = SDL_Color{Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
    v.tex_coord = SDL_FPoint{0, 0};
    return v;
}

// Sets the corner order the quad methods work with: bottom-left, top-left, top-right,
// bottom-right.
void FrameRenderer::FillRect(Rect rect, Color color) {
    FillQuad({Vector2{rect.xMin(), rect.yMin()}, Vector2{rect.xMin(), rect.yMax()},
              Vector2{rect.xMax(), rect.yMax()}, Vector2{rect.xMax(), rect.yMin()}},
             color);
}

void FrameRenderer::FillQuad(const std::array<Vector2, 4>& c, Color color) {
    // Upright rectangles (most of the UI) take the renderer's rectangle fill, much cheaper than triangles
    // in the software renderer.
    auto same = [](float a, float b) { return std::fabs(a - b) < 1e-3f; };
    // Holds only when the sides run along the axes, since two opposite corners then describe the
    // whole shape. A rotated quad falls through to the triangles below.
    if (same(c[0].x, c[1].x) && same(c[2].x, c[3].x) && same(c[1].y, c[2].y) && same(c[0].y, c[3].y)) {
        Vector2 a = view_.ToWindow(c[1]), b = view_.ToWindow(c[3]);
        // The smaller coordinate becomes the origin whichever way the corners run, so a mirrored
        // quad does not get a negative size.
        SDL_FRect r{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
        SDL_SetRenderDrawColor(renderer_, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
        bool opaque = Byte(color.a) == 255;  // an opaque fill needs no blending: a plain copy is far cheaper
        if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRectF(renderer_, &r);
        // Blending has to come back on, as Render sets it once per frame and later translucent
        // fills rely on it.
        if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        return;
    }
    vertices_.clear();
    // Two triangles that share the diagonal from corner 0 to corner 2.
    for (int i : {0, 1, 2, 0, 2, 3}) vertices_.push_back(Vertex(c[static_cast<size_t>(i)], color));
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

void FrameRenderer::FillEllipse(const std::array<Vector2, 4>& c, Color color, int segments) {
    // The unit circle mapped through the quad's two half-edge vectors.
    Vector2 centre = (c[0] + c[2]) * 0.5f;
    // Opposite edges are averaged, then halved: an upright quad 100 wide and 40 high gives u =
    // (50, 0) and v = (0, 20), so the ellipse touches all four sides. With a rotated quad, u and v
    // turn and the ellipse turns with them.
    Vector2 u = ((c[3] - c[0]) + (c[2] - c[1])) * 0.25f;
    Vector2 v = ((c[1] - c[0]) + (c[2] - c[3])) * 0.25f;
    vertices_.clear();
    SDL_Vertex mid = Vertex(centre, color);
    Vector2 prev = centre + u;
    // Each step adds one triangle from the centre to the next slice of the rim. The last angle is
    // a full turn, which brings the rim back to its start at centre + u.
    for (int i = 1; i <= segments; ++i) {
        float a = 2.0f * engine::Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
        Vector2 p = centre + u * std::cos(a) + v * std::sin(a);
        vertices_.push_back(mid);
        vertices_.push_back(Vertex(prev, color));
        vertices_.push_back(Vertex(p, color));
        prev = p;
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

void FrameRenderer::FillFan(const std::vector<Vector2>& fan, Color color) {
    if (fan.size() < 3) return;
    vertices_.clear();
    SDL_Vertex mid = Vertex(fan[0], color);
    // Every triangle starts at the first point, so five points give 0-1-2, 0-2-3 and 0-3-4. The
    // outline must be convex, or at least fully visible from that point, to be filled correctly.
    for (size_t i = 1; i + 1 < fan.size(); ++i) {
        vertices_.push_back(mid);
        vertices_.push_back(Vertex(fan[i], color));
        vertices_.push_back(Vertex(fan[i + 1], color));
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

void FrameRenderer::OutlineQuad(const std::array<Vector2, 4>& c, Color color) {
    SDL_FPoint pts[5];
    // The fifth point is corner 0 again, which closes the outline.
    for (int i = 0; i < 5; ++i) {
        Vector2 w = view_.ToWindow(c[static_cast<size_t>(i % 4)]);
        pts[i] = SDL_FPoint{w.x, w.y};
    }
    SDL_SetRenderDrawColor(renderer_, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
    SDL_RenderDrawLinesF(renderer_, pts, 5);
}

void FrameRenderer::DrawText(const std::vector<std::string>& lines, Rect rect, float fontPixels,
                             engine::TextAnchor alignment, Color color, bool bold, bool italic,
                             float lineSpacing, const Color* halo) {
    // The size is converted to window pixels before the font is chosen, so glyphs are rasterised
    // at the size they are shown. Text that would come out under 3 pixels is not drawn.
    int px = static_cast<int>(std::lround(fontPixels * view_.scale()));
    if (px < 3 || lines.empty()) return;
    const float spacing = 1.15f * (lineSpacing > 0.0f ? lineSpacing : 1.0f);
    Vector2 topLeft = view_.ToWindow({rect.xMin(), rect.yMax()});
    float width = rect.width * view_.scale();
    float height = rect.height * view_.scale();
    // The real font can be wider than the layout's estimate: text that would spill out of its box is drawn
    // smaller until it fits (its width, and its height for all lines).
    for (int pass = 0; pass < 4 && px > 3; ++pass) {
        int widest = 0;
        for (const std::string& l : lines)
            if (const FontCache::Line* t = fonts_.Get(l, px, bold, italic))
                widest = std::max(widest, t->width);
        float tall = static_cast<float>(px) * spacing * static_cast<float>(lines.size());
        float fit = 1.0f;
        if (widest > 0 && static_cast<float>(widest) > width + 0.5f) fit = width / static_cast<float>(widest);
        if (height > 0.0f && tall > height * 1.02f) fit = std::min(fit, height / tall);
        if (fit >= 1.0f) break;
        // Going down by at least one pixel makes every pass count even when the fit is just below
        // 1. The new size is measured again because glyph widths do not scale exactly.
        px = std::max(3, std::min(px - 1, static_cast<int>(std::floor(static_cast<float>(px) * fit))));
    }
    float lineHeight = static_cast<float>(px) * spacing;
    float total = lineHeight * static_cast<float>(lines.size());
    // The anchor's number encodes a three by three grid, rows from the top and columns from the
    // left: 5 gives row 1 and column 2, so centred vertically and flush right.
    int row = static_cast<int>(alignment) / 3;
    int column = static_cast<int>(alignment) % 3;
    float top = row == 0   ? topLeft.y
                : row == 1 ? topLeft.y + (height - total) * 0.5f
                           : topLeft.y + height - total;
    for (size_t i = 0; i < lines.size(); ++i) {
        const FontCache::Line* line = fonts_.Get(lines[i], px, bold, italic);
        // An empty line has no texture, but its row stays reserved because y is worked out from
        // the index i.
        if (!line) continue;
        float w = static_cast<float>(line->width), h = static_cast<float>(line->height);
        float x = column == 0   ? topLeft.x
                  : column == 1 ? topLeft.x + (width - w) * 0.5f
                                : topLeft.x + width - w;
        float y = top + lineHeight * static_cast<float>(i) + (lineHeight - h) * 0.5f;
        if (halo) {
            // Eight copies around the line make a rim about a tenth of the glyph height wide.
            float r = std::max(1.0f, static_cast<float>(px) * 0.08f);
            // The texture is shared through the cache and keeps its last tint, so colour and alpha
            // are set before each use. Multiplying by the text's own alpha makes the rim fade
            // along with it.
            SDL_SetTextureColorMod(line->texture, Byte(halo->r), Byte(halo->g), Byte(halo->b));
            SDL_SetTextureAlphaMod(line->texture, Byte(halo->a * color.a));
            for (int k = 0; k < 8; ++k) {
                float a = static_cast<float>(k) * engine::Mathf::PI / 4.0f;
                SDL_FRect around{x + std::cos(a) * r, y + std::sin(a) * r, w, h};
                SDL_RenderCopyF(renderer_, line->texture, nullptr, &around);
            }
        }
        // Drawn after the rim, so the copies show only around the glyphs.
        SDL_SetTextureColorMod(line->texture, Byte(color.r), Byte(color.g), Byte(color.b));
        SDL_SetTextureAlphaMod(line->texture, Byte(color.a));
        SDL_FRect dst{x, y, w, h};
        SDL_RenderCopyF(renderer_, line->texture, nullptr, &dst);
    }
}

// Repaints unconditionally, yet still records the signature, so that a following DrawIfChanged
// compares with what is really on the target.
void FrameRenderer::Draw(engine::Engine& engine) {
    engine::RenderFrame frame = engine::RenderQueue::BuildFrame(engine);
    std::vector<UiDrawCommand> ui = CanvasDrawList::Build(engine);
    signature_ = FrameSignature::Of(frame, ui);
    drawn_ = true;
    Render(frame, ui);
}

// Builds the full frame description even when nothing is painted; what it saves is the rendering.
// Returns whether the target was repainted.
bool FrameRenderer::DrawIfChanged(engine::Engine& engine) {
    engine::RenderFrame frame = engine::RenderQueue::BuildFrame(engine);
    std::vector<UiDrawCommand> ui = CanvasDrawList::Build(engine);
    uint64_t signature = FrameSignature::Of(frame, ui);
    // drawn_ forces the first paint whatever the signature is. A skipped frame does not reach
    // Render, so it does not age the caches either.
    if (drawn_ && signature == signature_) return false;
    signature_ = signature;
    drawn_ = true;
    Render(frame, ui);
    return true;
}

void FrameRenderer::Render(const engine::RenderFrame& frame, const std::vector<UiDrawCommand>& ui) {
    // Blend mode and clip live in the renderer and may be left over from earlier drawing, so both
    // are reset before anything is painted.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // With no camera to paint a background, a dark grey fills the logical area, and the UI still
    // goes on top.
    if (frame.cameras.empty()) {
        FillRect(
            Rect(0, 0, static_cast<float>(view_.logicalWidth()), static_cast<float>(view_.logicalHeight())),
            Color(0.12f, 0.12f, 0.14f, 1.0f));
    }
    DrawWorld(frame);
    DrawUi(ui);
    // Caches may destroy textures here, so this must come after the last draw of the frame.
    fonts_.EndFrame();
    textures_.EndFrame();
    // Copies whose camera source no longer exists are dropped. erase returns the next iterator,
    // which keeps the loop valid.
    for (auto it = cameraCopies_.begin(); it != cameraCopies_.end();)
        it = it->second.source.expired() ? cameraCopies_.erase(it) : std::next(it);
}

void FrameRenderer::DrawWorld(const engine::RenderFrame& frame) {
    worldItems_ = 0;
    picturesDrawn_ = 0;
    for (const engine::CameraView& cam : frame.cameras) {
        // The background is forced opaque. A camera that does not clear draws over what the
        // cameras before it left.
        if (cam.clearsColor) FillRect(cam.pixelRect, cam.backgroundColor.WithAlpha(1.0f));
        for (size_t i = 0; i < cam.items.size();) {
            // Neighbouring meshes are handed over as one batch, and any other kind goes alone, so
            // the order between kinds is kept. Mesh, mesh, sprite, mesh becomes a batch of two,
            // one item and a batch of one, and worldItems_ grows by 4.
            size_t run = 0;
            while (i + run < cam.items.size() && cam.items[i + run].kind == engine::DrawItemKind::Mesh) ++run;
            if (run > 0) {
                DrawMeshes(cam, &cam.items[i], run);
            } else {
                DrawItem(cam, cam.items[i]);
                run = 1;
            }
            i += run;
            worldItems_ += static_cast<int>(run);
        }
        // The figures built of primitives show what they are, over their parts.
        for (const FigurePictures::Figure& f : FigurePictures::Of(cam)) {
            const Rect& r = f.rect;
            // Painted after all of this camera's items but before the next camera, which can still
            // cover them.
            std::array<Vector2, 4> c{Vector2{r.xMin(), r.yMin()}, Vector2{r.xMin(), r.yMax()},
                                     Vector2{r.xMax(), r.yMax()}, Vector2{r.xMax(), r.yMin()}};
            if (DrawPicture(f.picture, c, 0.0f, Color::white())) ++picturesDrawn_;
        }
    }
}

void FrameRenderer::DrawItem(const engine::CameraView& cam, const engine::DrawItem& item) {
    const engine::Camera* camera = cam.camera;
    switch (item.kind) {
        case engine::DrawItemKind::Sprite:
        case engine::DrawItemKind::Skeleton: {
            // The four points are taken as 0, 3, 2, 1 below, because items run round the quad the
            // other way from the fill methods.
            if (item.points.size() < 4) return;
            // Draw items list bottom-left, bottom-right, top-right, top-left.
            std::array<Vector2, 4> c{Project(camera, item.points[0]), Project(camera, item.points[3]),
                                     Project(camera, item.points[2]), Project(camera, item.points[1])};
            // From best to plainest: the real texture, then a picture matched to the item, then a
            // coloured shape with a word on it. A picture that cannot be drawn also ends up at the
            // shape.
            if (item.texture) {
                DrawTexturedSprite(c, item);
            } else if (WorldPictures::Picture pic = WorldPictures::Of(item, camera);
                       pic && DrawPicture(pic.choice.picture, c, pic.choice.degrees, pic.tint, item.flipX)) {
                ++picturesDrawn_;
            } else {
                if (CanvasDrawList::IsRoundName(item.spriteName) ||
                    CanvasDrawList::IsRoundName(item.objectName)) {
                    FillEllipse(c, item.color);
                } else {
                    FillQuad(c, item.color);
                    Rect b = BoundsOf(c);
                    // Quads of 8 window pixels or less on a side get no outline, which would hide
                    // most of their fill.
                    if (b.width * view_.scale() > 8 && b.height * view_.scale() > 8)
                        OutlineQuad(c, Color(item.color.r * 0.6f, item.color.g * 0.6f, item.color.b * 0.6f,
                                             item.color.a * 0.8f));
                }
                // pic was declared in the else-if condition and is still in scope here, so its
                // word can label the shape.
                DrawWord(pic.choice.word, c, item.color);
            }
            return;
        }
        case engine::DrawItemKind::Line: {
            size_t n = item.points.size();
            // Also protects the divisions by n - 1 below.
            if (n < 2) return;
            // Taken at the first point and used for the whole line, so the width does not follow
            // perspective along its length.
            float ppu = PixelsPerUnit(camera, item.points[0]);
            size_t segments = item.loop ? n : n - 1;
            for (size_t i = 0; i < segments; ++i) {
                size_t j = (i + 1) % n;
                // Width and colour run from start to end by point index, not by distance. For a
                // loop of 4 points, t0 is 0, 1/3, 2/3 and 1; the closing segment has j = 0, which
                // is counted as the last point, so it keeps the end width and colour throughout.
                float t0 = static_cast<float>(i) / static_cast<float>(n - 1);
                float t1 =
                    static_cast<float>(std::min(j == 0 ? n - 1 : j, n - 1)) / static_cast<float>(n - 1);
                Vector2 a = Project(camera, item.points[i]), b = Project(camera, item.points[j]);
                Vector2 d = b - a;
                // Points that fall together on screen have no direction to build a normal from.
                if (d.sqrMagnitude() < 1e-6f) continue;
                Vector2 nrm = Vector2::Perpendicular(d.normalized());
                // Half the width goes to each side of the line. The lower limit keeps thin or
                // distant lines at least one logical pixel wide.
                float wa =
                    std::max(1.0f, (item.startWidth + (item.endWidth - item.startWidth) * t0) * ppu) * 0.5f;
                float wb =
                    std::max(1.0f, (item.startWidth + (item.endWidth - item.startWidth) * t1) * ppu) * 0.5f;
                Color ca = Color::LerpUnclamped(item.color, item.endColor, t0);
                Color cb = Color::LerpUnclamped(item.color, item.endColor, t1);
                vertices_.clear();
                // The two ends have their own width and colour, so the segment tapers and its
                // colour blends across the quad.
                SDL_Vertex q[4] = {Vertex(a + nrm * wa, ca), Vertex(a - nrm * wa, ca),
                                   Vertex(b - nrm * wb, cb), Vertex(b + nrm * wb, cb)};
                for (int k : {0, 1, 2, 0, 2, 3}) vertices_.push_back(q[k]);
                SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), 6, nullptr, 0);
            }
            DrawLineEnds(cam, item);
            return;
        }
        case engine::DrawItemKind::Text: {
            if (item.points.empty() || item.text.empty()) return;
            Vector2 p = Project(camera, item.points[0]);
            float px = item.fontSize * PixelsPerUnit(camera, item.points[0]);
            constexpr float kWide = 4000.0f;
            // The text hangs on a point, not in a box, so it gets a box far larger than any normal
            // label, placed so that its left edge, right edge or middle lies on the point. The
            // anchor chosen next must match that side. The size also keeps the shrinking in
            // DrawText from setting in.
            float x = item.alignment == 0 ? p.x : item.alignment == 2 ? p.x - kWide : p.x - kWide * 0.5f;
            auto anchor = item.alignment == 0   ? engine::TextAnchor::MiddleLeft
                          : item.alignment == 2 ? engine::TextAnchor::MiddleRight
                                                : engine::TextAnchor::MiddleCenter;
            std::vector<std::string> lines;
            size_t start = 0;
            // The <= keeps a trailing empty line: "a\n" gives "a" and "", which counts in the
            // vertical centring.
            while (start <= item.text.size()) {
                size_t end = item.text.find('\n', start);
                if (end == std::string::npos) end = item.text.size();
                lines.push_back(item.text.substr(start, end - start));
                start = end + 1;
            }
            // Text in the world reads against whatever lies behind it: a rim of black or white, whichever
            // stands out from its own colour.
            Color own = item.color.WithAlpha(1.0f);
            Color halo =
                ReadableText::Contrast(own, Color::black()) >= ReadableText::Contrast(own, Color::white())
                    ? Color::black()
                    : Color::white();
            // Dividing by 1.15 cancels the line spacing factor in DrawText, so px is the distance
            // between lines: 23 gives glyphs of size 20 set 23 apart.
            DrawText(lines, Rect(x, p.y - kWide * 0.5f, kWide, kWide), px / 1.15f, anchor, item.color, false,
                     false, 1.0f, &halo);
            return;
        }
        case engine::DrawItemKind::Mesh:
            DrawMeshes(cam, &item, 1);
            return;
        case engine::DrawItemKind::Particles: {
            for (size_t i = 0; i < item.points.size(); ++i) {
                // The size and colour lists may be shorter than the point list; particles beyond
                // their end take 0.1 and the item's colour.
                float size = i < item.sizes.size() ? item.sizes[i] : 0.1f;
                Color color = i < item.colors.size() ? item.colors[i] : item.color;
                Vector2 p = Project(camera, item.points[i]);
                // The size is a diameter, hence the half. The radius never drops below 1.5 window
                // pixels, so tiny particles stay visible; dividing by the scale expresses that
                // limit in logical units.
                float r = std::max(1.5f / view_.scale(), size * PixelsPerUnit(camera, item.points[i]) * 0.5f);
                std::array<Vector2, 4> c{Vector2{p.x - r, p.y - r}, Vector2{p.x - r, p.y + r},
                                         Vector2{p.x + r, p.y + r}, Vector2{p.x + r, p.y - r}};
                // Below a radius of 3 window pixels a square looks the same as a disc and costs
                // far less. Larger ones make do with 12 segments.
                if (r * view_.scale() < 3.0f)
                    FillQuad(c, color);
                else
                    FillEllipse(c, color, 12);
            }
            return;
        }
    }
}

// A null or unclipped command lifts the clip.
void FrameRenderer::SetClip(const UiDrawCommand* command) {
    if (!command || !command->clipped) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const Rect& r = command->clip;
    // SDL wants the top-left corner, which is at yMax because logical y points up.
    Vector2 tl = view_.ToWindow({r.xMin(), r.yMax()});
    SDL_Rect clip{static_cast<int>(std::floor(tl.x)), static_cast<int>(std::floor(tl.y)),
                  static_cast<int>(std::ceil(r.width * view_.scale())),
                  static_cast<int>(std::ceil(r.height * view_.scale()))};
    // An empty clip becomes a single pixel outside the target, so the command shows nothing.
    if (clip.w <= 0 || clip.h <= 0) clip = SDL_Rect{-10, -10, 1, 1};
    SDL_RenderSetClipRect(renderer_, &clip);
}

void FrameRenderer::DrawUi(const std::vector<UiDrawCommand>& commands) {
    uiItems_ = 0;
    bool clipping = false;
    for (const UiDrawCommand& cmd : commands) {
        // The renderer is touched only while clipping is on or has just been on: the first
        // unclipped command after a clipped one lifts the clip, and further ones skip the call.
        if (cmd.clipped || clipping) {
            SetClip(&cmd);
            clipping = cmd.clipped;
        }
        switch (cmd.kind) {
            case UiDrawCommand::Kind::Quad:
                // The first branch that succeeds wins. DrawCameraImage and DrawPicture paint as
                // part of the test, and when they return false the quad falls through to its word,
                // glyph or plain shape.
                if (cmd.camera && DrawCameraImage(cmd)) {
                    // The camera's newest frame is the picture.
                } else if (!cmd.picture.empty() &&
                           DrawPicture(cmd.picture, cmd.corners, cmd.pictureDegrees, cmd.pictureTint)) {
                    ++picturesDrawn_;
                } else if (!cmd.word.empty()) {
                    if (cmd.round)
                        FillEllipse(cmd.corners, cmd.color);
                    else if (cmd.rounded)
                        PlaceholderGlyphs::DrawRounded(*this, cmd.corners, cmd.color);
                    else
                        FillQuad(cmd.corners, cmd.color);
                    // Comes after the shape so that the word lies on top of it.
                    DrawWord(cmd.word, cmd.corners, cmd.color);
                } else if (cmd.glyph != PlaceholderGlyphs::Glyph::None)
                    PlaceholderGlyphs::Draw(*this, cmd.glyph, cmd.corners, cmd.color);
                else if (cmd.round)
                    FillEllipse(cmd.corners, cmd.color);
                else if (cmd.rounded)
                    PlaceholderGlyphs::DrawRounded(*this, cmd.corners, cmd.color);
                else
                    FillQuad(cmd.corners, cmd.color);
                break;
            case UiDrawCommand::Kind::Polygon:
                FillFan(cmd.fan, cmd.color);
                break;
            case UiDrawCommand::Kind::Text:
                // Text is laid out in the upright box around its corners, so a rotated label is
                // drawn level.
                DrawText(cmd.lines, BoundsOf(cmd.corners), cmd.fontPixels, cmd.alignment, cmd.color, cmd.bold,
                         cmd.italic, cmd.lineSpacing, cmd.halo ? &cmd.haloColor : nullptr);
                break;
        }
        ++uiItems_;
    }
    // The clip would otherwise outlive the list and cut off whatever is drawn next with this
    // renderer.
    if (clipping) SetClip(nullptr);
}

}  // namespace desktop
