/*
 * Turns a polygon into textured triangles for the renderer. SetPolygon does the triangulation once
 * and keeps the result in local space; drawing and bounds apply the transform at each call, so
 * moving the object needs no new triangulation.
 */
#include "engine/destruct/PolygonSpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/physics2d/PolygonTriangulator.h"
#include "engine/scene/Transform.h"
#include "engine/texture/Texture2D.h"

namespace engine {

void PolygonSpriteRenderer::SetPolygon(std::vector<Vector2> polygon) {
    polygon_ = std::move(polygon);
    // The old triangles go first, because new ones are appended to the same flat list.
    triangles_.clear();
    for (const auto& t : PolygonTriangulator::Triangulate(polygon_))
        triangles_.insert(triangles_.end(), t.begin(), t.end());
}

float PolygonSpriteRenderer::Area() const {
    return std::fabs(PolygonTriangulator::SignedArea2(polygon_)) * 0.5f;
}

Bounds PolygonSpriteRenderer::bounds() const {
    if (polygon_.empty()) return Renderer::bounds();
    const Transform* t = transform();
    // Both corners start from a real point rather than from zero, which would stretch the box to
    // the origin.
    Vector3 lo = t->TransformPoint(polygon_[0]), hi = lo;
    for (Vector2 p : polygon_) {
        Vector3 w = t->TransformPoint(p);
        lo = {std::min(lo.x, w.x), std::min(lo.y, w.y), std::min(lo.z, w.z)};
        hi = {std::max(hi.x, w.x), std::max(hi.y, w.y), std::max(hi.z, w.z)};
    }
    return Bounds{(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

void PolygonSpriteRenderer::CollectDrawItems(std::vector<DrawItem>& out) const {
    if (!HasContent()) return;
    DrawItem item;
    item.kind = DrawItemKind::Mesh;
    // A mirrored scale reverses the winding of the triangles, so both faces are drawn.
    item.cullBackFaces = false;
    item.lit = false;
    item.color = sprite->color * color;
    item.spriteName = sprite->name;
    item.texture = sprite->texture;
    item.textureName = sprite->textureName;
    Rect local = sprite->localRect();
    float tw = sprite->texture ? static_cast<float>(sprite->texture->width()) : 1.0f;
    float th = sprite->texture ? static_cast<float>(sprite->texture->height()) : 1.0f;
    Rect tr = sprite->texture ? sprite->textureRect : Rect(0, 0, 1, 1);
    const Transform* t = transform();
    for (Vector2 p : triangles_) {
        item.points.push_back(t->TransformPoint(p));
        float u = local.width > 0 ? (p.x - local.x) / local.width : 0.0f;
        float v = local.height > 0 ? (p.y - local.y) / local.height : 0.0f;
        // The point's fraction of the sprite's local rectangle is carried into the texture
        // rectangle, then divided by the texture size. Halfway across a sprite stored at x 64, 32
        // wide, in a texture 128 wide: (64 + 0.5 * 32) / 128 = 0.625.
        item.uvs.push_back({(tr.x + u * tr.width) / tw, (tr.y + v * tr.height) / th});
    }
    item.rect = RectOf(bounds());
    out.push_back(std::move(item));
}

}  // namespace engine
