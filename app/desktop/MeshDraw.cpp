// Meshes drawn by the frame renderer: triangles clipped at the camera's near plane, projected, back faces
// left out, sorted far to near and shaded flat by one light.
#include <algorithm>
#include <array>
#include <cmath>

#include "app/desktop/FrameRenderer.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/texture/Texture2D.h"

namespace desktop {

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

struct Corner {
    Vector3 world;
    Vector2 uv;
};

struct Tri {
    std::array<Corner, 3> c;
    const engine::DrawItem* item;
    Color color;
    float depth;
};

const Vector3 kLightDirection = Vector3(0.35f, -1.0f, 0.55f).normalized();

// The part of a triangle in front of the plane d(p) >= 0 (zero, one or two triangles).
int ClipNear(const std::array<Corner, 3>& in, Vector3 origin, Vector3 normal, float nearDist,
             std::array<std::array<Corner, 3>, 2>& out) {
    Corner poly[4];
    int n = 0;
    for (int i = 0; i < 3; ++i) {
        const Corner& a = in[static_cast<size_t>(i)];
        const Corner& b = in[static_cast<size_t>((i + 1) % 3)];
        float da = Vector3::Dot(a.world - origin, normal) - nearDist;
        float db = Vector3::Dot(b.world - origin, normal) - nearDist;
        if (da >= 0) poly[n++] = a;
        if ((da >= 0) != (db >= 0)) {
            float t = da / (da - db);
            poly[n++] = {Vector3::LerpUnclamped(a.world, b.world, t), Vector2::LerpUnclamped(a.uv, b.uv, t)};
        }
    }
    if (n < 3) return 0;
    out[0] = {poly[0], poly[1], poly[2]};
    if (n == 4) {
        out[1] = {poly[0], poly[2], poly[3]};
        return 2;
    }
    return 1;
}

}  // namespace

void FrameRenderer::DrawMeshes(const engine::CameraView& cam, const engine::DrawItem* items, size_t count) {
    const engine::Camera* camera = cam.camera;
    if (!camera) return;
    Vector3 camPos = camera->transform()->position(), fwd = camera->transform()->forward();
    float nearDist = camera->orthographic ? -1e9f : camera->nearClipPlane;
    std::vector<Tri> tris;
    for (size_t k = 0; k < count; ++k) {
        const engine::DrawItem& item = items[k];
        for (size_t i = 0; i + 2 < item.points.size(); i += 3) {
            std::array<Corner, 3> corners;
            for (size_t j = 0; j < 3; ++j)
                corners[j] = {item.points[i + j], i + j < item.uvs.size() ? item.uvs[i + j] : Vector2{}};
            Vector3 n =
                Vector3::Cross(corners[1].world - corners[0].world, corners[2].world - corners[0].world);
            if (n.sqrMagnitude() < 1e-14f) continue;
            n = n.normalized();
            Color color = item.color;
            if (item.lit) {
                float light = 0.45f + 0.55f * std::max(0.0f, Vector3::Dot(n, -kLightDirection));
                color = Color(color.r * light, color.g * light, color.b * light, color.a);
            }
            std::array<std::array<Corner, 3>, 2> parts;
            int m = ClipNear(corners, camPos, fwd, nearDist, parts);
            for (int p = 0; p < m; ++p) {
                const auto& t = parts[static_cast<size_t>(p)];
                float depth = 0;
                for (const Corner& c : t) depth += Vector3::Dot(c.world - camPos, fwd);
                tris.push_back({t, &item, color, depth / 3.0f});
            }
        }
    }
    std::stable_sort(tris.begin(), tris.end(), [](const Tri& a, const Tri& b) { return a.depth > b.depth; });
    // Runs of triangles with the same texture go to the renderer together.
    std::vector<SDL_Vertex> batch;
    SDL_Texture* batchTexture = nullptr;
    auto flush = [&] {
        if (!batch.empty())
            SDL_RenderGeometry(renderer_, batchTexture, batch.data(), static_cast<int>(batch.size()), nullptr,
                               0);
        batch.clear();
    };
    for (const Tri& t : tris) {
        std::array<Vector2, 3> s;
        for (size_t j = 0; j < 3; ++j) s[j] = camera->WorldToScreenPoint(t.c[j].world).xy();
        // Fronts run clockwise on the screen (y up): a negative signed area.
        float area = (s[1].x - s[0].x) * (s[2].y - s[0].y) - (s[2].x - s[0].x) * (s[1].y - s[0].y);
        if (t.item->cullBackFaces && area >= 0) continue;
        SDL_Texture* tex = t.item->texture ? textures_.Get(*t.item->texture) : nullptr;
        if (tex != batchTexture) {
            flush();
            batchTexture = tex;
        }
        for (size_t j = 0; j < 3; ++j) {
            SDL_Vertex v = Vertex(s[j], t.color);
            v.tex_coord = {std::clamp(t.c[j].uv.x, 0.0f, 1.0f), 1.0f - std::clamp(t.c[j].uv.y, 0.0f, 1.0f)};
            batch.push_back(v);
        }
    }
    flush();
}

}  // namespace desktop
