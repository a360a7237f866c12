// Meshes drawn by the frame renderer: triangles clipped at the camera's near plane, projected, back faces
// left out, sorted far to near and shaded flat by one light.
#include <algorithm>
#include <array>
#include <cmath>

#include "app/desktop/FrameRenderer.h"
#include "app/desktop/PictureTable.h"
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

// The picture a flat piece of a sprite without art shows (a cut half of a loaf shows that half of the
// loaf's picture), or null: lit meshes, textured ones and pieces that name nothing keep their colour.
const PictureAtlas::Entry* PictureOf(PictureAtlas& pictures, const engine::DrawItem& item) {
    if (item.lit || item.texture || item.uvs.size() != item.points.size() || item.points.size() < 3)
        return nullptr;
    PictureTable::Choice choice = PictureTable::ForSprite(item.spriteName, item.objectName);
    if (!choice || choice.degrees != 0.0f) return nullptr;
    return pictures.Get(choice.picture);
}

// The picture's coordinates for a piece's sprite coordinates: the picture keeps its proportions, centred in
// the sprite's rectangle (whose screen width over height is `aspect`).
Vector2 PictureCoord(Vector2 uv, float aspect, float pictureAspect) {
    if (aspect > pictureAspect) uv.x = (uv.x - 0.5f) * aspect / pictureAspect + 0.5f;
    if (aspect < pictureAspect) uv.y = (uv.y - 0.5f) * pictureAspect / aspect + 0.5f;
    return uv;
}

struct Flat {
    Vector2 screen, uv;
};

// The part of a polygon whose picture coordinates lie in the unit square.
std::vector<Flat> ClipToUnit(std::vector<Flat> poly) {
    for (int edge = 0; edge < 4 && !poly.empty(); ++edge) {
        auto inside = [edge](const Flat& f) {
            float c = edge < 2 ? f.uv.x : f.uv.y;
            return edge % 2 == 0 ? c >= 0.0f : c <= 1.0f;
        };
        auto cross = [edge](const Flat& a, const Flat& b) {
            float ca = edge < 2 ? a.uv.x : a.uv.y, cb = edge < 2 ? b.uv.x : b.uv.y;
            float bound = edge % 2 == 0 ? 0.0f : 1.0f;
            float t = (bound - ca) / (cb - ca);
            return Flat{Vector2::LerpUnclamped(a.screen, b.screen, t), Vector2::LerpUnclamped(a.uv, b.uv, t)};
        };
        std::vector<Flat> out;
        for (size_t i = 0; i < poly.size(); ++i) {
            const Flat& a = poly[i];
            const Flat& b = poly[(i + 1) % poly.size()];
            if (inside(a)) out.push_back(a);
            if (inside(a) != inside(b)) out.push_back(cross(a, b));
        }
        poly = std::move(out);
    }
    return poly;
}

// Width over height on the screen of a piece's whole sprite rectangle, from the map of its first triangle.
float ScreenAspect(const engine::DrawItem& item, const engine::Camera* camera) {
    Vector2 s0 = camera->WorldToScreenPoint(item.points[0]).xy();
    Vector2 e1 = camera->WorldToScreenPoint(item.points[1]).xy() - s0;
    Vector2 e2 = camera->WorldToScreenPoint(item.points[2]).xy() - s0;
    Vector2 a = item.uvs[1] - item.uvs[0], b = item.uvs[2] - item.uvs[0];
    float det = a.x * b.y - b.x * a.y;
    if (std::fabs(det) < 1e-9f) return 1.0f;
    // Screen moves per unit of u and of v.
    Vector2 du = (e1 * b.y - e2 * a.y) * (1.0f / det);
    Vector2 dv = (e2 * a.x - e1 * b.x) * (1.0f / det);
    float h = dv.magnitude();
    return h > 0.0f ? du.magnitude() / h : 1.0f;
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
    // The pictures of flat pieces, over their shapes.
    for (size_t k = 0; k < count; ++k) {
        const engine::DrawItem& item = items[k];
        const PictureAtlas::Entry* picture = PictureOf(pictures_, item);
        if (!picture || picture->height <= 0) continue;
        float aspect = ScreenAspect(item, camera);
        float pictureAspect = static_cast<float>(picture->width) / static_cast<float>(picture->height);
        batch.clear();
        Color white(1, 1, 1, item.color.a);
        for (size_t i = 0; i + 2 < item.points.size(); i += 3) {
            std::vector<Flat> poly;
            for (size_t j = 0; j < 3; ++j)
                poly.push_back({camera->WorldToScreenPoint(item.points[i + j]).xy(),
                                PictureCoord(item.uvs[i + j], aspect, pictureAspect)});
            // Only the part of the piece the picture covers.
            poly = ClipToUnit(poly);
            for (size_t j = 1; j + 1 < poly.size(); ++j)
                for (const Flat& f : {poly[0], poly[j], poly[j + 1]}) {
                    SDL_Vertex v = Vertex(f.screen, white);
                    v.tex_coord = {f.uv.x, 1.0f - f.uv.y};
                    batch.push_back(v);
                }
        }
        batchTexture = picture->texture;
        flush();
        ++picturesDrawn_;
    }
}

}  // namespace desktop
