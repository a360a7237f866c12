/*
 * Turns the active sprite's pixel size and borders into layout sizes and a drawn rectangle. The
 * size methods divide by PixelsPerUnit, so native size and layout sizes use one scale.
 */
#include "engine/ui/Image.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::setSprite(SpriteRef s) {
    if (s == sprite_) return;
    sprite_ = std::move(s);
    SetLayoutDirty();
}

// A sprite at 200 pixels per unit on a canvas at 100 gives 2, so 64 pixels become 32 units. Values
// of 0 or less fall back to 100 for the sprite and 1 for the multiplier.
float Image::PixelsPerUnit() const {
    const SpriteRef& s = activeSprite();
    float spritePpu = s && s->pixelsPerUnit > 0 ? s->pixelsPerUnit : 100.0f;
    Canvas* c = canvas();
    float refPpu = c ? c->referencePixelsPerUnit : 100.0f;
    return spritePpu / refPpu * (pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1.0f);
}

void Image::SetNativeSize() {
    const SpriteRef& s = activeSprite();
    if (!s) return;
    float ppu = PixelsPerUnit();
    RectTransform* rt = rectTransform();
    // Joins the anchors so that sizeDelta is the full size, whatever the parent's size.
    rt->setAnchorMax(rt->anchorMin());
    rt->setSizeDelta({s->size.x / ppu, s->size.y / ppu});
}

Rect Image::drawRect() const {
    Rect r = rectTransform()->rect();
    const SpriteRef& s = activeSprite();
    if (!preserveAspect || !s || s->size.x <= 0 || s->size.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    float spriteRatio = s->size.x / s->size.y;
    float rectRatio = r.width / r.height;
    Vector2 piv = rectTransform()->pivot();
    // The longer side is kept and the pivot divides the spare room: a square sprite in a 200 by
    // 100 rectangle is 100 wide, and pivot x 0.5 moves it in by 50.
    if (spriteRatio > rectRatio) {
        float h = r.width / spriteRatio;
        return Rect(r.x, r.y + (r.height - h) * piv.y, r.width, h);
    }
    float w = r.height * spriteRatio;
    return Rect(r.x + (r.width - w) * piv.x, r.y, w, r.height);
}

float Image::minWidth() const {
    const SpriteRef& s = activeSprite();
    if (!s || type == Type::Simple || type == Type::Filled) return 0;
    return (s->border.left + s->border.right) / PixelsPerUnit();
}
float Image::minHeight() const {
    const SpriteRef& s = activeSprite();
    if (!s || type == Type::Simple || type == Type::Filled) return 0;
    return (s->border.bottom + s->border.top) / PixelsPerUnit();
}
float Image::preferredWidth() const {
    const SpriteRef& s = activeSprite();
    if (!s) return 0;
    // Sliced and tiled sprites can fill any size, so they ask just for their borders.
    if (type == Type::Sliced || type == Type::Tiled) return minWidth();
    return s->size.x / PixelsPerUnit();
}
float Image::preferredHeight() const {
    const SpriteRef& s = activeSprite();
    if (!s) return 0;
    if (type == Type::Sliced || type == Type::Tiled) return minHeight();
    return s->size.y / PixelsPerUnit();
}

}  // namespace engine
