#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace device {
class CameraTexture;
}

// One RGBA8 pixel.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Color32&) const = default;
    static Color32 From(Color c);
    Color ToColor() const { return Color::FromBytes(r, g, b, a); }
};

// How a texture is read outside 0..1 and between its pixels.
enum class TextureWrapMode { Repeat, Clamp };
enum class FilterMode { Point, Bilinear };

// A readable and writable RGBA8 picture. Pixel (0, 0) is the bottom-left; rows are stored bottom to top.
// Writes change the pixels at once; Apply() publishes them to the front end, which uploads only the rows
// changed since the previous Apply.
class Texture2D {
public:
    // Sides are kept within 1 .. kMaxSize pixels.
    static constexpr int kMaxSize = 8192;

    Texture2D(int width, int height, Color fill = Color::clear(), std::string name = {});

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    // Unique per texture for the lifetime of the process (front ends key their copies by it).
    uint64_t id() const { return id_; }
    // Sampling settings for the front end that draws the texture.
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
    FilterMode filterMode = FilterMode::Bilinear;

    // Coordinates outside the picture are clamped to its edge for reads and ignored for writes.
    Color32 GetPixel32(int x, int y) const;
    Color GetPixel(int x, int y) const { return GetPixel32(x, y).ToColor(); }
    // Nearest pixel at normalised coordinates (0..1 over the picture, (0, 0) bottom-left).
    Color GetPixelAt(float u, float v) const;
    float GetAlphaAt(float u, float v) const { return GetPixelAt(u, v).a; }
    void SetPixel32(int x, int y, Color32 c);
    void SetPixel(int x, int y, Color c) { SetPixel32(x, y, Color32::From(c)); }
    // A block of w x h pixels, rows bottom to top; the part outside the picture is dropped.
    void SetPixels32(int x, int y, int w, int h, const std::vector<Color32>& block);
    void Fill(Color c);
    // Resizes, keeping nothing, and fills.
    void Reinitialize(int width, int height, Color fill = Color::clear());

    // Raw pixels, 4 bytes each, rows bottom to top. Writers through MarkChanged must say which rows.
    const uint8_t* data() const { return pixels_.data(); }
    uint8_t* mutableData() { return pixels_.data(); }
    void MarkChanged(int rowBegin, int rowEnd);

    // Publishes the writes since the last Apply.
    void Apply();
    // Rows changed between the last two Apply calls (empty when none), and a count of Apply calls that
    // changed something.
    int appliedRowBegin() const { return appliedBegin_; }
    int appliedRowEnd() const { return appliedEnd_; }
    uint64_t version() const { return version_; }
    bool hasPendingChanges() const { return dirtyBegin_ < dirtyEnd_; }
    // For the one front end that shows the texture: the rows applied since its previous call (false when
    // none), which it then uploads.
    bool TakeUploadRows(int& rowBegin, int& rowEnd) const;

    // Copies the camera's current frame (resizing the texture to it) and applies.
    bool CopyFrom(const device::CameraTexture& camera);
    // RGBA bytes with rows top to bottom, as pictures are saved.
    std::vector<uint8_t> TopDownBytes() const;
    std::vector<uint8_t> EncodeToPNG() const;
    // Writes the PNG file; false with a logged error when it cannot.
    bool SaveToPNG(const std::string& path) const;

    // A sprite showing a pixel rectangle of the texture (clipped to it), sized at ppu pixels per unit.
    static SpriteRef CreateSprite(const std::shared_ptr<Texture2D>& texture, Rect pixelRect,
                                  Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f,
                                  std::string name = {});

private:
    int width_;
    int height_;
    std::string name_;
    uint64_t id_;
    std::vector<uint8_t> pixels_;
    int dirtyBegin_ = 0, dirtyEnd_ = 0;
    int appliedBegin_ = 0, appliedEnd_ = 0;
    uint64_t version_ = 1;
    mutable int uploadBegin_ = 0, uploadEnd_ = 0;
};

using TextureRef = std::shared_ptr<Texture2D>;

}  // namespace engine
