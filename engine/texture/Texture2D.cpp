/*
 * Keeps a picture as RGBA bytes, rows from bottom to top, and tracks which rows still have to be
 * uploaded. Writers change pixels_ and call MarkChanged, which widens the dirty range; Apply moves
 * that range into the upload range and raises the version; TakeUploadRows hands the upload range
 * over and empties it. Edits therefore stay out of the upload range until Apply is called. The
 * ranges are half-open, and one whose begin is not below its end is empty. PNG output flips the
 * rows, and sprites are cut as rectangles that share the texture.
 */
#include "engine/texture/Texture2D.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/device/CameraTexture.h"
#include "engine/sdk/platform/PngEncoder.h"

namespace engine {

namespace {
// Atomic, so textures made on different threads still get different ids.
std::atomic<uint64_t> g_nextTextureId{1};
constexpr size_t kFillBlock = 4096;  // whole pixels

// Rounds to the nearest step: 0.5 gives 127.5 and so 128, where a plain cast would give 127.
uint8_t Byte(float v) {
    return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f));
}
}  // namespace

Color32 Color32::From(Color c) {
    return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
}

Texture2D::Texture2D(int width, int height, Color fill, std::string name)
    : width_(std::clamp(width, 1, kMaxSize)),
      height_(std::clamp(height, 1, kMaxSize)),
      name_(std::move(name)),
      id_(g_nextTextureId++) {
    if (width != width_ || height != height_)
        Log::Warning("Texture2D: a size of " + std::to_string(width) + " x " + std::to_string(height) +
                     " is kept within 1 to " + std::to_string(kMaxSize) + " pixels a side");
    // Four bytes per pixel at the clamped size. The pixel methods index by width_ and height_, so
    // the buffer must match them whenever either changes.
    pixels_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
    Fill(fill);
}

// Reading outside the picture gives the nearest edge pixel, whereas SetPixel32 ignores such a
// position.
Color32 Texture2D::GetPixel32(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const uint8_t* p =
        &pixels_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
    return {p[0], p[1], p[2], p[3]};
}

Color Texture2D::GetPixelAt(float u, float v) const {
    // floor keeps slightly negative positions outside: at width 4, u = -0.1 gives -1, where a cast
    // would give 0.
    return GetPixel(static_cast<int>(std::floor(u * static_cast<float>(width_))),
                    static_cast<int>(std::floor(v * static_cast<float>(height_))));
}

void Texture2D::SetPixel32(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p =
        &pixels_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
    MarkChanged(y, y + 1);
}

void Texture2D::SetPixels32(int x, int y, int w, int h, const std::vector<Color32>& block) {
    if (w <= 0 || h <= 0 || block.size() < static_cast<size_t>(w) * static_cast<size_t>(h)) {
        Log::Warning("Texture2D::SetPixels32: the block is smaller than its size");
        return;
    }
    // Cuts the block to the picture. With x = -2, w = 5 and a width of 4, columns 0 to 2 are
    // written, taken from column 2 of the block onwards.
    int x0 = std::max(0, x), y0 = std::max(0, y);
    int x1 = std::min(width_, x + w), y1 = std::min(height_, y + h);
    if (x0 >= x1 || y0 >= y1) return;
    for (int row = y0; row < y1; ++row) {
        const Color32* src =
            &block[static_cast<size_t>(row - y) * static_cast<size_t>(w) + static_cast<size_t>(x0 - x)];
        // Copies whole rows, which relies on Color32 being exactly four bytes in the order r, g,
        // b, a.
        std::memcpy(
            &pixels_[(static_cast<size_t>(row) * static_cast<size_t>(width_) + static_cast<size_t>(x0)) * 4],
            src, static_cast<size_t>(x1 - x0) * 4);
    }
    MarkChanged(y0, y1);
}

void Texture2D::Fill(Color c) {
    Color32 v = Color32::From(c);
    const size_t bytes = pixels_.size();
    uint8_t* p = pixels_.data();
    // Four equal bytes, as in opaque white or clear black, can be set bytewise.
    if (v.r == v.g && v.g == v.b && v.b == v.a) {
        std::memset(p, v.r, bytes);
    } else if (bytes >= 4) {
        // One pixel, then the filled start copied onto the rest: doubling up to a block that stays in the
        // cache, then that block over and over.
        const uint8_t pixel[4] = {v.r, v.g, v.b, v.a};
        std::memcpy(p, pixel, 4);
        size_t filled = 4;
        while (filled < bytes) {
            // The filled part grows 4, 8, 16 and so on to 4096, then by 4096 a time, and the last
            // piece is cut to what remains. Each piece is a multiple of 4 bytes, so the colour
            // channels stay aligned.
            size_t n = std::min({filled, kFillBlock, bytes - filled});
            std::memcpy(p + filled, p, n);
            filled += n;
        }
    }
    MarkChanged(0, height_);
}

void Texture2D::Reinitialize(int width, int height, Color fill) {
    width_ = std::clamp(width, 1, kMaxSize);
    height_ = std::clamp(height, 1, kMaxSize);
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
    Fill(fill);
}

// Keeps a single span, not a list: changes to row 2 and then row 10 give 2 to 11, including the
// untouched rows between.
void Texture2D::MarkChanged(int rowBegin, int rowEnd) {
    rowBegin = std::max(0, rowBegin);
    rowEnd = std::min(height_, rowEnd);
    if (rowBegin >= rowEnd) return;
    if (dirtyBegin_ >= dirtyEnd_) {
        dirtyBegin_ = rowBegin;
        dirtyEnd_ = rowEnd;
    } else {
        dirtyBegin_ = std::min(dirtyBegin_, rowBegin);
        dirtyEnd_ = std::max(dirtyEnd_, rowEnd);
    }
}

void Texture2D::Apply() {
    if (dirtyBegin_ >= dirtyEnd_) return;
    // The applied range covers this call alone, while the upload range below gathers all calls
    // since the last TakeUploadRows, so a skipped upload loses no rows.
    appliedBegin_ = dirtyBegin_;
    appliedEnd_ = dirtyEnd_;
    if (uploadBegin_ >= uploadEnd_) {
        uploadBegin_ = dirtyBegin_;
        uploadEnd_ = dirtyEnd_;
    } else {
        uploadBegin_ = std::min(uploadBegin_, dirtyBegin_);
        uploadEnd_ = std::max(uploadEnd_, dirtyEnd_);
    }
    dirtyBegin_ = dirtyEnd_ = 0;
    // Raised only when something had changed, since an empty range returns above.
    ++version_;
}

bool Texture2D::TakeUploadRows(int& rowBegin, int& rowEnd) const {
    if (uploadBegin_ >= uploadEnd_) return false;
    rowBegin = std::max(0, uploadBegin_);
    // Clamped again because the range may date from before the picture became less tall.
    rowEnd = std::min(height_, uploadEnd_);
    // Emptied even though the method is const: a second call without a new Apply returns false.
    uploadBegin_ = uploadEnd_ = 0;
    return rowBegin < rowEnd;
}

bool Texture2D::CopyFrom(const device::CameraTexture& camera) {
    const std::vector<uint8_t>& src = camera.Pixels();
    // Checked before anything is touched, so a missing or partial frame leaves the old picture
    // whole.
    if (camera.Width() <= 0 || camera.Height() <= 0 ||
        src.size() != static_cast<size_t>(camera.Width()) * static_cast<size_t>(camera.Height()) * 4) {
        Log::Warning("Texture2D::CopyFrom: the camera has no frame of its size");
        return false;
    }
    if (camera.Width() != width_ || camera.Height() != height_) {
        width_ = camera.Width();
        height_ = camera.Height();
    }
    pixels_ = src;  // both store rows bottom to top
    MarkChanged(0, height_);
    Apply();
    return true;
}

// Reverses the row order for the encoder: with a height of 3, row 0 lands in row 2.
std::vector<uint8_t> Texture2D::TopDownBytes() const {
    std::vector<uint8_t> out(pixels_.size());
    size_t rowBytes = static_cast<size_t>(width_) * 4;
    for (int y = 0; y < height_; ++y)
        std::memcpy(&out[static_cast<size_t>(height_ - 1 - y) * rowBytes],
                    &pixels_[static_cast<size_t>(y) * rowBytes], rowBytes);
    return out;
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
    return sdk::PngEncoder::EncodeRgba(width_, height_, TopDownBytes());
}

bool Texture2D::SaveToPNG(const std::string& path) const {
    std::vector<uint8_t> png = EncodeToPNG();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // An encoder that returns nothing is reported like a file that does not open. The file has
    // already been truncated by then.
    if (!out || png.empty()) {
        Log::Error("Texture2D: cannot write " + path);
        return false;
    }
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!out) {
        Log::Error("Texture2D: cannot write " + path);
        return false;
    }
    return true;
}

SpriteRef Texture2D::CreateSprite(const std::shared_ptr<Texture2D>& texture, Rect pixelRect, Vector2 pivot,
                                  float pixelsPerUnit, std::string name) {
    if (!texture) {
        Log::Warning("Texture2D::CreateSprite: no texture");
        return nullptr;
    }
    float x0 = std::clamp(pixelRect.x, 0.0f, static_cast<float>(texture->width()));
    float y0 = std::clamp(pixelRect.y, 0.0f, static_cast<float>(texture->height()));
    // The far edges are clamped from x0 and y0 upwards, so the size is never negative. On a
    // texture 64 wide, x = 50 with width 20 is cut to 14.
    float x1 = std::clamp(pixelRect.x + pixelRect.width, x0, static_cast<float>(texture->width()));
    float y1 = std::clamp(pixelRect.y + pixelRect.height, y0, static_cast<float>(texture->height()));
    auto sprite = std::make_shared<Sprite>(name.empty() ? texture->name() : std::move(name),
                                           Vector2{x1 - x0, y1 - y0}, pixelsPerUnit);
    sprite->pivot = pivot;
    // The sprite shares ownership, so the texture lives at least as long as the sprite refers to
    // it.
    sprite->texture = texture;
    sprite->textureName = texture->name();
    sprite->textureRect = Rect(x0, y0, x1 - x0, y1 - y0);
    return sprite;
}

}  // namespace engine
