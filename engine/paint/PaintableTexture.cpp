/*
 * Rasterises brush strokes into a texture in memory and tells attached counters and listeners
 * about it. The texture is made on first need, so painting or clearing may come before Create. A
 * stroke tests the pixels of a clipped box by their distance to its segment, writes those that
 * change and notes each to the counters, then applies the texture and raises OnModified once.
 * Replacing all pixels asks the counters for a fresh read instead.
 */
#include "engine/paint/PaintableTexture.h"

#include <algorithm>
#include <cmath>

#include "engine/paint/ChangeCounter.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {
// Adding 0.5 before the cast rounds to nearest: from 255 to 0 at k 0.5 gives 127.5 + 0.5 = 128.
uint8_t Toward(uint8_t from, uint8_t to, float k) {
    return static_cast<uint8_t>(static_cast<float>(from) + (static_cast<float>(to) - from) * k + 0.5f);
}
}  // namespace

const TextureRef& PaintableTexture::texture() {
    if (!texture_) Create(256, 256);
    return texture_;
}

void PaintableTexture::Create(int width, int height) {
    texture_ = std::make_shared<Texture2D>(width, height, baseColor,
                                           gameObject() ? gameObject()->name() : std::string());
    texture_->Apply();
    for (ChangeCounter* c : counters_) c->MarkForFreshRead();
}

void PaintableTexture::Clear() {
    texture()->Fill(baseColor);
    texture_->Apply();
    for (ChangeCounter* c : counters_) c->MarkForFreshRead();
    OnModified.Invoke(false);
}

bool PaintableTexture::PaintLine(Vector2 a, Vector2 b, const PaintBrush& brush, bool preview) {
    Texture2D& tex = *texture();
    if (preview) {
        OnModified.Invoke(true);
        return false;
    }
    // Converting NaN or infinity to int is undefined, so such a stroke ends before its pixel box
    // is worked out, without raising OnModified.
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y) ||
        !std::isfinite(brush.size))
        return false;
    // The size is a diameter, so 48 gives a radius of 24; zero and negative sizes give 0.5.
    float r = std::max(
        0.5f, std::min(brush.size, 4.0f * static_cast<float>(std::max(tex.width(), tex.height()))) * 0.5f);
    float inner = r * Mathf::Clamp01(brush.hardness);
    int x0 = std::max(0, static_cast<int>(std::floor(std::min(a.x, b.x) - r)));
    int y0 = std::max(0, static_cast<int>(std::floor(std::min(a.y, b.y) - r)));
    int x1 = std::min(tex.width(), static_cast<int>(std::ceil(std::max(a.x, b.x) + r)) + 1);
    int y1 = std::min(tex.height(), static_cast<int>(std::ceil(std::max(a.y, b.y) + r)) + 1);
    if (x0 >= x1 || y0 >= y1) return false;
    Color32 target = Color32::From(brush.color);
    float rSq = r * r, innerSq = inner * inner;
    bool changed = false;
    int rowMin = y1, rowMax = y0;
    uint8_t* data = tex.mutableData();
    // Distance of a pixel centre to the segment a-b, from its projection parameter t.
    Vector2 ab = b - a;
    float lenSq = ab.sqrMagnitude();
    // PaintAt passes one point twice. The zero here then holds t at 0, so distances are taken to
    // that point and nothing divides by zero.
    float invLen = lenSq > 0.0f ? 1.0f / lenSq : 0.0f;
    // With r 24 and hardness 0.5, inner is 12 and a pixel 18 away gets (24 - 18) / 12 = 0.5 cover.
    // At hardness 1 inner equals r, and the lower limit avoids a division by zero.
    float falloff = 1.0f / std::max(1e-4f, r - inner);
    for (int y = y0; y < y1; ++y) {
        float py = static_cast<float>(y) + 0.5f - a.y;
        uint8_t* rowPx = data + static_cast<size_t>(y) * static_cast<size_t>(tex.width()) * 4;
        for (int x = x0; x < x1; ++x) {
            float px0 = static_cast<float>(x) + 0.5f - a.x;
            float t = std::clamp((px0 * ab.x + py * ab.y) * invLen, 0.0f, 1.0f);
            float dx = px0 - ab.x * t, dy = py - ab.y * t;
            float dSq = dx * dx + dy * dy;
            if (dSq > rSq) continue;
            float cover = dSq <= innerSq ? 1.0f : (r - std::sqrt(dSq)) * falloff;
            uint8_t* px = rowPx + static_cast<size_t>(x) * 4;
            Color32 before{px[0], px[1], px[2], px[3]};
            Color32 after = before;
            if (cover >= 1.0f) {
                if (brush.erase)
                    after.a = 0;
                else
                    after = target;
            } else if (brush.erase) {
                after.a = Toward(before.a, 0, cover);
            } else {
                after = {Toward(before.r, target.r, cover), Toward(before.g, target.g, cover),
                         Toward(before.b, target.b, cover), Toward(before.a, target.a, cover)};
            }
            // Going over pixels that are already erased or painted must not reach the counters or
            // make the stroke count as a change.
            if (after == before) continue;
            px[0] = after.r;
            px[1] = after.g;
            px[2] = after.b;
            px[3] = after.a;
            for (ChangeCounter* c : counters_) c->Note(before, after);
            changed = true;
            rowMin = std::min(rowMin, y);
            rowMax = std::max(rowMax, y);
        }
    }
    if (changed) {
        // The end row is exclusive, hence the + 1.
        tex.MarkChanged(rowMin, rowMax + 1);
        tex.Apply();
        OnModified.Invoke(false);
    }
    return changed;
}

// A counter listed twice would be told of each changed pixel twice.
void PaintableTexture::AddCounter(ChangeCounter* c) {
    if (std::find(counters_.begin(), counters_.end(), c) == counters_.end()) counters_.push_back(c);
}

void PaintableTexture::RemoveCounter(ChangeCounter* c) {
    std::erase(counters_, c);
}

// Counters point back at this texture, so their pointers are cleared before it goes away.
void PaintableTexture::OnDestroy() {
    for (ChangeCounter* c : counters_) c->attached_ = nullptr;
    counters_.clear();
}

}  // namespace engine
