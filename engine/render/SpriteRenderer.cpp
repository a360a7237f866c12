/*
 * Turns the sprite's size and pivot, the flips and the object's transform into four world corners.
 * bounds() takes its box from those corners, and CollectDrawItems puts both into one draw item.
 * With no sprite nothing is drawn, though size, corners and bounds still give an answer.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

Vector2 SpriteRenderer::size() const {
    if (drawMode == SpriteDrawMode::Simple) return sprite ? sprite->worldSize() : Vector2{};
    return size_;
}

std::array<Vector3, 4> SpriteRenderer::WorldCorners() const {
    Vector2 s = size();
    Vector2 pivot = sprite ? sprite->pivot : Vector2{0.5f, 0.5f};
    float x0 = -pivot.x * s.x, y0 = -pivot.y * s.y;
    float x1 = x0 + s.x, y1 = y0 + s.y;
    // Mirrors around the pivot and keeps the edge order: width 4 with pivot 0.25 goes from -1..3
    // to -3..1. The commas keep all three steps under the if.
    if (flipX) std::swap(x0, x1), x0 = -x0, x1 = -x1;
    if (flipY) std::swap(y0, y1), y0 = -y0, y1 = -y1;
    const Transform* t = transform();
    return {t->TransformPoint({x0, y0, 0}), t->TransformPoint({x1, y0, 0}), t->TransformPoint({x1, y1, 0}),
            t->TransformPoint({x0, y1, 0})};
}

Bounds SpriteRenderer::bounds() const {
    auto c = WorldCorners();
    Vector3 lo = c[0], hi = c[0];
    for (const Vector3& p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    return Bounds{(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

void SpriteRenderer::CollectDrawItems(std::vector<DrawItem>& out) const {
    if (!sprite) return;
    DrawItem item;
    item.kind = DrawItemKind::Sprite;
    auto c = WorldCorners();
    item.points.assign(c.begin(), c.end());
    item.rect = RectOf(bounds());
    item.color = sprite->color * color;
    item.spriteName = sprite->name;
    item.textureName = sprite->textureName;
    item.texture = sprite->texture;
    item.textureRect = sprite->textureRect;
    // The corner order does not change on a flip, so the image's mirroring is carried by these
    // flags.
    item.flipX = flipX;
    item.flipY = flipY;
    out.push_back(std::move(item));
}

}  // namespace engine
