// Textured sprites, live camera images and the round ends and joins of lines, drawn by the frame renderer.
#include <algorithm>

#include "app/desktop/FrameRenderer.h"
#include "engine/device/CameraTexture.h"
#include "engine/render/Camera.h"
#include "engine/texture/Texture2D.h"

namespace desktop {

// Maps the item's part of its texture onto the four corners, with the item's colour on each
// vertex.
void FrameRenderer::DrawTexturedSprite(const std::array<engine::Vector2, 4>& c,
                                       const engine::DrawItem& item) {
    SDL_Texture* tex = textures_.Get(*item.texture);
    // Without a renderer copy, the sprite still shows as a flat quad in its colour.
    if (!tex) {
        FillQuad(c, item.color);
        return;
    }
    float w = static_cast<float>(item.texture->width()), h = static_cast<float>(item.texture->height());
    // An empty textureRect stands for the whole texture; otherwise it is in texture pixels,
    // measured from the bottom left.
    engine::Rect r = item.textureRect.width > 0 && item.textureRect.height > 0 ? item.textureRect
                                                                               : engine::Rect(0, 0, w, h);
    // Texture rows run bottom to top; the renderer's texture coordinates top to bottom.
    float u0 = r.x / w, u1 = (r.x + r.width) / w;
    // The lower half of a 64-row texture (y 0, height 32) gives vBottom 1 and vTop 0.5.
    float vBottom = 1.0f - r.y / h, vTop = 1.0f - (r.y + r.height) / h;
    // Flipping swaps texture coordinates, not corners, so the picture is mirrored within the same
    // quad.
    if (item.flipX) std::swap(u0, u1);
    if (item.flipY) std::swap(vBottom, vTop);
    // Corners arrive bottom-left, top-left, top-right, bottom-right.
    std::array<SDL_Vertex, 4> q{Vertex(c[0], item.color), Vertex(c[1], item.color), Vertex(c[2], item.color),
                                Vertex(c[3], item.color)};
    q[0].tex_coord = {u0, vBottom};
    q[1].tex_coord = {u0, vTop};
    q[2].tex_coord = {u1, vTop};
    q[3].tex_coord = {u1, vBottom};
    TextureCache::DrawQuad(renderer_, tex, q);
}

// Draws the camera's current image through a cached engine texture. It answers false, with nothing
// drawn, when there is no camera or size yet, the copy fails, or the renderer has no texture for
// it.
bool FrameRenderer::DrawCameraImage(const UiDrawCommand& cmd) {
    const engine::device::CameraTexture* camera = cmd.camera.get();
    if (!camera || camera->Width() <= 0 || camera->Height() <= 0) return false;
    CameraCopy& entry = cameraCopies_[camera];
    // The map is keyed by address, which a new camera may reuse after an old one is gone.
    // Comparing the owners catches that, and the entry starts afresh with no copy and frame -1.
    if (entry.source.lock() != cmd.camera) entry = CameraCopy{cmd.camera, nullptr, -1};
    if (!entry.copy) entry.copy = std::make_unique<engine::Texture2D>(1, 1);
    // Pixels are copied only when the camera has a new frame. After a failed copy the stored frame
    // is unchanged, so the next draw tries again.
    if (entry.frame != camera->FrameCount()) {
        if (!entry.copy->CopyFrom(*camera)) return false;
        entry.frame = camera->FrameCount();
    }
    SDL_Texture* tex = textures_.Get(*entry.copy);
    if (!tex) return false;
    // Texture rows run bottom to top; the renderer's texture coordinates top to bottom. Corners arrive
    // bottom-left, top-left, top-right, bottom-right.
    float u0 = cmd.uv.x, u1 = cmd.uv.x + cmd.uv.width;
    float vBottom = 1.0f - cmd.uv.y, vTop = 1.0f - (cmd.uv.y + cmd.uv.height);
    std::array<SDL_Vertex, 4> q{Vertex(cmd.corners[0], cmd.color), Vertex(cmd.corners[1], cmd.color),
                                Vertex(cmd.corners[2], cmd.color), Vertex(cmd.corners[3], cmd.color)};
    q[0].tex_coord = {u0, vBottom};
    q[1].tex_coord = {u0, vTop};
    q[2].tex_coord = {u1, vTop};
    q[3].tex_coord = {u1, vBottom};
    TextureCache::DrawQuad(renderer_, tex, q);
    return true;
}

// Rounds a line by laying filled discs over its points: inner points for round joins, the two ends
// for caps.
void FrameRenderer::DrawLineEnds(const engine::CameraView& cam, const engine::DrawItem& item) {
    size_t n = item.points.size();
    if (n == 0 || (item.capVertices <= 0 && !item.roundJoins)) return;
    const engine::Camera* camera = cam.camera;
    auto project = [camera](engine::Vector3 p) {
        return camera ? camera->WorldToScreenPoint(p).xy() : p.xy();
    };
    // Pixels per world unit, measured by projecting a one-unit step along x from the first point
    // and then used for the whole line.
    float ppu = camera ? engine::Vector2::Distance(project(item.points[0]),
                                                   project(item.points[0] + engine::Vector3(1, 0, 0)))
                       : 1.0f;
    auto disc = [&](size_t i) {
        // Width and colour follow the point's index, not the distance along the line: point 1 of 5
        // has t 0.25, so widths 0.2 to 0.4 give 0.25 there, a radius of 12.5 at 100 pixels per
        // unit.
        float t = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
        float r = std::max(0.5f, (item.startWidth + (item.endWidth - item.startWidth) * t) * ppu * 0.5f);
        engine::Vector2 p = project(item.points[i]);
        engine::Color color = engine::Color::LerpUnclamped(item.color, item.endColor, t);
        FillEllipse({engine::Vector2{p.x - r, p.y - r}, engine::Vector2{p.x - r, p.y + r},
                     engine::Vector2{p.x + r, p.y + r}, engine::Vector2{p.x + r, p.y - r}},
                    color, 16);
    };
    if (item.roundJoins)
        for (size_t i = 1; i + 1 < n; ++i) disc(i);
    // A loop has no free ends, so it gets no caps.
    if (item.capVertices > 0 && !item.loop) {
        disc(0);
        if (n > 1) disc(n - 1);
    }
}

}  // namespace desktop
