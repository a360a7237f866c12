/*
 * Makes a sprite paintable and maps world-space strokes onto its texture. Activate gives the
 * renderer its own sprite copy backed by a PaintableTexture; until then paintableTexture returns
 * null and painting does nothing. PaintWorldLine converts both ends with WorldToPixel and hands
 * the segment to the texture.
 */
#include "engine/paint/PaintableSprite.h"

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace engine {

SpriteRenderer* PaintableSprite::renderer() const {
    return GetComponent<SpriteRenderer>();
}

PaintableTexture* PaintableSprite::paintableTexture() const {
    return activated_ ? GetComponent<PaintableTexture>() : nullptr;
}

void PaintableSprite::Activate() {
    if (activated_) return;
    SpriteRenderer* sr = renderer();
    // activated_ stays false on this path, so Activate can be called again once a sprite is set.
    if (!sr || !sr->sprite) {
        Log::Warning("PaintableSprite: " + gameObject()->name() + " has no sprite to paint on");
        return;
    }
    PaintableTexture* pt = GetComponent<PaintableTexture>();
    if (!pt) pt = gameObject()->AddComponent<PaintableTexture>();
    // The size is truncated and then clamped, so 0.5 becomes 1 and not 0.
    int w = std::clamp(static_cast<int>(sr->sprite->size.x), 1, maxTextureSize);
    int h = std::clamp(static_cast<int>(sr->sprite->size.y), 1, maxTextureSize);
    if (!pt->created() || pt->texture()->width() != w || pt->texture()->height() != h) pt->Create(w, h);
    // The changes below go to a copy, leaving the original sprite object as it was.
    auto copy = std::make_shared<Sprite>(*sr->sprite);
    copy->texture = pt->texture();
    copy->textureName = copy->texture->name();
    copy->textureRect = Rect(0, 0, static_cast<float>(w), static_cast<float>(h));
    copy->color = Color::white();
    sr->sprite = copy;
    activated_ = true;
}

bool PaintableSprite::WorldToPixel(Vector3 world, Vector2& pixel) const {
    SpriteRenderer* sr = renderer();
    PaintableTexture* pt = paintableTexture();
    if (!sr || !sr->sprite || !pt) return false;
    Vector3 local = transform()->InverseTransformPoint(world);
    Rect r = sr->sprite->localRect();
    if (r.width <= 0 || r.height <= 0) return false;
    float u = (local.x - r.x) / r.width, v = (local.y - r.y) / r.height;
    if (sr->flipX) u = 1.0f - u;
    if (sr->flipY) v = 1.0f - v;
    // Written even when the point is outside, which PaintWorldLine relies on. With r.x = -1, width
    // 2 and local.x = 0.5, u is 0.75: pixel 192 of 256, or 64 with flipX.
    pixel = {u * static_cast<float>(pt->texture()->width()), v * static_cast<float>(pt->texture()->height())};
    return u >= 0 && u <= 1 && v >= 0 && v <= 1;
}

float PaintableSprite::WorldUnitsPerPixel() const {
    SpriteRenderer* sr = renderer();
    PaintableTexture* pt = paintableTexture();
    if (!sr || !sr->sprite || !pt) return 0.0f;
    // Measured along x only: width 2 at scale 1.5 over 300 pixels gives 0.01.
    return sr->sprite->localRect().width * transform()->lossyScale().x /
           static_cast<float>(pt->texture()->width());
}

bool PaintableSprite::PaintWorldLine(Vector3 from, Vector3 to, const PaintBrush& brush, bool preview) {
    if (!activated_ || !isActiveAndEnabled()) return false;
    PaintableTexture* pt = paintableTexture();
    if (!pt) return false;
    Vector2 a, b;
    bool inA = WorldToPixel(from, a), inB = WorldToPixel(to, b);
    float reach = brush.size * 0.5f;
    auto near = [&](Vector2 p) {
        return p.x >= -reach && p.y >= -reach && p.x <= pt->texture()->width() + reach &&
               p.y <= pt->texture()->height() + reach;
    };
    if (!inA && !inB && !near(a) && !near(b)) {
        // Both ends off the sprite: the band may still cross it; PaintLine clips to the texture.
        Vector2 lo(std::min(a.x, b.x), std::min(a.y, b.y)), hi(std::max(a.x, b.x), std::max(a.y, b.y));
        // On a 100 x 100 texture with reach 8, a line from (-50, 50) to (150, 50) has both ends
        // far off, yet its box overlaps, so it is still painted.
        if (hi.x < -reach || hi.y < -reach || lo.x > pt->texture()->width() + reach ||
            lo.y > pt->texture()->height() + reach)
            return false;
    }
    return pt->PaintLine(a, b, brush, preview);
}

}  // namespace engine
