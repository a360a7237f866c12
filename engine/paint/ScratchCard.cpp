/*
 * Drives a paintable sprite as a scratch-off layer whose alpha records what is left. Setup is
 * lazy: the public operations that need the layer go through EnsureReady, which adds the missing
 * paint components and paints the cover once the renderer has a sprite. Each held update turns the
 * follow object's movement into one world-space stroke, and the counter on the same object turns
 * the changed alpha into the revealed ratio.
 */
#include "engine/paint/ScratchCard.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/paint/PaintableSprite.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void ScratchCard::Awake() {
    EnsureReady();
}

// Without a renderer or sprite this leaves everything unset, and the next call tries again, so a
// sprite assigned after Awake still works.
void ScratchCard::EnsureReady() {
    if (sprite_ && sprite_->activated()) return;
    SpriteRenderer* sr = GetComponent<SpriteRenderer>();
    if (!sr || !sr->sprite) return;
    // Read before Activate, which swaps the renderer's sprite for a copy. Alpha is forced to 1
    // because a whole layer is opaque and Restore paints with this colour.
    coverColor_ = sr->sprite->color.WithAlpha(1.0f);
    sprite_ = GetComponent<PaintableSprite>();
    if (!sprite_) sprite_ = gameObject()->AddComponent<PaintableSprite>();
    PaintableTexture* pt = GetComponent<PaintableTexture>();
    if (!pt) pt = gameObject()->AddComponent<PaintableTexture>();
    pt->baseColor = coverColor_;
    sprite_->Activate();
    counter_ = GetComponent<ChangeCounter>();
    if (!counter_) counter_ = gameObject()->AddComponent<ChangeCounter>();
    // Whole is full alpha, whatever the cover's colours.
    counter_->setReferenceColor(coverColor_);
    counter_->alphaOnly = true;
    // Must come last: SetCoverTexture uses counter_, and it calls EnsureReady again through
    // layer(), which returns early only once the sprite is activated.
    PaintCover();
}

// The function answers a reference, so the empty result has to be an object that outlives the
// call.
const TextureRef& ScratchCard::layer() {
    static const TextureRef kNone;
    EnsureReady();
    PaintableTexture* pt = sprite_ ? sprite_->paintableTexture() : nullptr;
    return pt ? pt->texture() : kNone;
}

void ScratchCard::PaintCover() {
    PaintableTexture* pt = sprite_ ? sprite_->paintableTexture() : nullptr;
    if (!pt) return;
    pt->Clear();
    if (cover_) SetCoverTexture(cover_);
}

void ScratchCard::Init() {
    // A layer made now has its cover painted already.
    const bool made = !(sprite_ && sprite_->activated());
    EnsureReady();
    if (!sprite_) {
        Log::Warning("ScratchCard: " + gameObject()->name() + " has no sprite for its layer");
        return;
    }
    if (!made) PaintCover();
    trailing_ = false;
    lastScratched_ = false;
}

void ScratchCard::ClearInstantly() {
    EnsureReady();
    const TextureRef& tex = layer();
    if (!tex) return;
    uint8_t* p = tex->mutableData();
    size_t n = static_cast<size_t>(tex->width()) * static_cast<size_t>(tex->height());
    // Only alpha is zeroed; the colours stay. These writes bypass PaintLine, so the counter hears
    // of no single pixel and is told below to read afresh.
    for (size_t i = 0; i < n; ++i) p[i * 4 + 3] = 0;
    tex->MarkChanged(0, tex->height());
    tex->Apply();
    counter_->MarkForFreshRead();
    trailing_ = false;
}

void ScratchCard::SetCoverTexture(const TextureRef& cover) {
    cover_ = cover;
    const TextureRef& tex = layer();
    if (!tex || !cover) return;
    uint8_t* p = tex->mutableData();
    for (int y = 0; y < tex->height(); ++y)
        for (int x = 0; x < tex->width(); ++x) {
            // Integer scaling picks the source pixel: with a cover 4 wide on a layer 8 wide, x = 5
            // reads column 5 * 4 / 8 = 2. Alpha is left unwritten, which keeps the scratches.
            Color32 c =
                cover->GetPixel32(x * cover->width() / tex->width(), y * cover->height() / tex->height());
            uint8_t* px =
                p + (static_cast<size_t>(y) * static_cast<size_t>(tex->width()) + static_cast<size_t>(x)) * 4;
            px[0] = c.r;
            px[1] = c.g;
            px[2] = c.b;
        }
    tex->MarkChanged(0, tex->height());
    tex->Apply();
    counter_->MarkForFreshRead();
}

bool ScratchCard::UpdateCard(bool held) {
    lastScratched_ = false;
    EnsureReady();
    SceneObject* follow = objectMove.get();
    if (!held || !follow || !sprite_) {
        trailing_ = false;
        return false;
    }
    Vector3 now = follow->transform()->position();
    // The first held update starts and ends at the same point, so it makes a single dab instead of
    // a band from where the last drag ended.
    Vector3 from = trailing_ ? last_ : now;
    last_ = now;
    trailing_ = true;
    PaintBrush brush;
    brush.size = brushSize;
    brush.hardness = hardness;
    brush.erase = mode == ScratchMode::Erase;
    brush.color = coverColor_;
    lastScratched_ = sprite_->PaintWorldLine(from, now, brush);
    return lastScratched_;
}

bool ScratchCard::UpdateCard() {
    Input& in = Input::Of(engine());
    return UpdateCard(in.GetMouseButton(0) || in.touchCount() > 0);
}

float ScratchCard::RevealedRatio() {
    EnsureReady();
    return counter_ ? counter_->Ratio() : 0.0f;
}

}  // namespace engine
