/*
 * Paints the jigsaw's art in code, so a level needs only a seed for its picture. The seed feeds a
 * small generator whose draws, taken in a fixed order, choose the colours and shapes; the layers
 * are then written straight into the texture's bytes. Finished pictures go through a short list of
 * recently used ones. Outlines and masks are built once, on first use, from the same table of open
 * sides and the same corner test, so the two always fit each other.
 */
#include "minigames/jigsaw_prediction/jigsaw/JigsawArt.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/texture/Texture2D.h"

namespace Minigame::Tessarine {

namespace {

using engine::Color;
using engine::Color32;
using engine::Texture2D;

// A small deterministic generator, so that a seed paints the same picture everywhere.
struct Lcg {
    uint32_t state;
    // The unsigned arithmetic here and in Next wraps modulo 2^32, which is well defined and the
    // same on every platform. Negative seeds work too.
    explicit Lcg(int seed) : state(static_cast<uint32_t>(seed) * 2654435761u + 12345u) {}
    float Next() {
        state = state * 1664525u + 1013904223u;
        // The upper 24 bits fit a float exactly, so the result lies from 0 up to but not including
        // 1. The integer choice of the blob count relies on that.
        return static_cast<float>(state >> 8) / 16777216.0f;
    }
};

// Converts hue, saturation and value to an opaque colour. Hue is in turns and wraps, so callers
// may add offsets freely: 1.25 equals 0.25. For h = 0.25, s = 1, v = 1 the scaled hue is 1.5,
// which gives sector 1 with c = 1 and x = 0.5, so the colour is (0.5, 1, 0).
Color Hue(float h, float s, float v) {
    h = h - std::floor(h);
    float c = v * s;
    float x = c * (1.0f - std::fabs(std::fmod(h * 6.0f, 2.0f) - 1.0f));
    float m = v - c;
    float r = 0, g = 0, b = 0;
    // The remainder catches a tiny negative hue that rounds up to exactly 1 after wrapping; it
    // lands in sector 0, red, as it should.
    switch (static_cast<int>(h * 6.0f) % 6) {
        case 0:
            r = c, g = x;
            break;
        case 1:
            r = x, g = c;
            break;
        case 2:
            g = c, b = x;
            break;
        case 3:
            g = x, b = c;
            break;
        case 4:
            r = x, b = c;
            break;
        default:
            r = c, b = x;
            break;
    }
    return {r + m, g + m, b + m, 1};
}

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// Pixels per unit equal the card's pixel size, so the sprite is one unit wide, like a picture
// tile.
engine::SpriteRef CardSprite(const std::shared_ptr<Texture2D>& texture, const std::string& name) {
    return Texture2D::CreateSprite(texture,
                                   engine::Rect(0, 0, JigsawArt::kCardPixels, JigsawArt::kCardPixels),
                                   {0.5f, 0.5f}, JigsawArt::kCardPixels, name);
}

// Whether a pixel of a card lies outside the rounded corner of two closed sides.
bool CutCorner(int x, int y, int open) {
    constexpr int kR = 10;
    const int n = JigsawArt::kCardPixels;
    bool up = (open & 1) == 0, right = (open & 2) == 0, down = (open & 4) == 0, left = (open & 8) == 0;
    // Texture rows count from the bottom: y = n - 1 is the top edge.
    auto outside = [&](int cx, int cy) {
        float dx = static_cast<float>(x - cx), dy = static_cast<float>(y - cy);
        return dx * dx + dy * dy > static_cast<float>(kR * kR);
    };
    // A corner is rounded only if both its sides are closed; an open side runs straight on into
    // the neighbouring card. In the top left the centre is (10, 53): pixel (0, 63) has a squared
    // distance of 200, above 100, and is cut, while (3, 60) has 98 and stays.
    if (up && left && x < kR && y >= n - kR) return outside(kR, n - 1 - kR);
    if (up && right && x >= n - kR && y >= n - kR) return outside(n - 1 - kR, n - 1 - kR);
    if (down && right && x >= n - kR && y < kR) return outside(n - 1 - kR, kR);
    if (down && left && x < kR && y < kR) return outside(kR, kR);
    return false;
}

// A byte of a colour channel, as Color32::From makes it: the clamped value times 255, rounded half away
// from zero (exact in double for a float, so no call into the maths library per pixel).
uint8_t Channel(float v) {
    float c = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
    return static_cast<uint8_t>(static_cast<int>(static_cast<double>(c * 255.0f) + 0.5));
}

Color32 Bytes(Color c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

// Paints a picture layer by layer, each pixel taking the last layer it lies in: the sky with its
// stripes, the sun, the two hills, the blobs. A round layer is tested only inside its bounding box.
std::shared_ptr<Texture2D> Paint(int seed) {
    constexpr int n = JigsawArt::kPictureSize;
    std::string name = "Tessarine_Picture_";
    name.append(std::to_string(seed));
    auto texture = std::make_shared<Texture2D>(n, n, Color::white(), name);
    Lcg rng(seed);
    // The base hue must remain the first draw, because KeyColor repeats just that one. Adding or
    // moving a draw shifts all later values and so changes the picture of every seed.
    float baseHue = rng.Next();
    Color skyTop = Hue(baseHue, 0.45f, 0.95f);
    Color skyLow = Hue(baseHue + 0.08f, 0.25f, 1.0f);
    Color hill = Hue(baseHue + 0.35f, 0.6f, 0.75f);
    Color hill2 = Hue(baseHue + 0.42f, 0.7f, 0.55f);
    Color sun = Hue(baseHue + 0.6f, 0.75f, 1.0f);
    float sunX = 40 + rng.Next() * 160, sunY = 150 + rng.Next() * 60, sunR = 22 + rng.Next() * 20;
    float phase = rng.Next() * 6.28f, freq = 0.02f + rng.Next() * 0.03f;
    // Gives 3 to 6 blobs, as the draw times 4 stays below 4.
    int blobs = 3 + static_cast<int>(rng.Next() * 4);
    struct Disc {
        float x, y, r;
        Color32 c;
    };
    // The sun is entry 0 and is painted before the hills, so that they can cover it; the blobs
    // follow from entry 1 and are painted last.
    std::vector<Disc> discs;
    discs.push_back({sunX, sunY, sunR, Bytes(sun)});
    for (int i = 0; i < blobs; ++i) {
        float bx = rng.Next() * 240, by = rng.Next() * 110, br = 8 + rng.Next() * 16;
        Color c = Hue(baseHue + 0.15f * static_cast<float>(i) + 0.5f, 0.8f, 0.95f);
        discs.push_back({bx, by, br, Bytes(c)});
    }
    uint8_t* pixels = texture->mutableData();
    // There is no bounds check, so callers must keep x and y within 0 to n - 1.
    auto put = [pixels](int x, int y, Color32 v) {
        uint8_t* p = pixels + (static_cast<size_t>(y) * n + static_cast<size_t>(x)) * 4;
        p[0] = v.r, p[1] = v.g, p[2] = v.b, p[3] = v.a;
    };
    // Sky: one colour a row, lighter on the diagonal stripes.
    for (int y = 0; y < n; ++y) {
        Color sky = Mix(skyLow, skyTop, static_cast<float>(y) / n);
        const Color32 sky32 = Bytes(sky), stripe32 = Bytes(Mix(sky, Color::white(), 0.25f));
        // The integer division makes diagonal bands 12 pixels wide, and every fifth one is a
        // stripe: x + y from 0 to 11, then from 60 to 71.
        for (int x = 0; x < n; ++x) put(x, y, (x + y) / 12 % 5 == 0 ? stripe32 : sky32);
    }
    auto disc = [&](const Disc& d) {
        // The box is clipped to the picture because discs may reach over its edge: a blob at x = 2
        // with radius 10 would start at -9 and starts at 0 instead. The extra pixel on each side
        // is only a margin; the distance test decides.
        int x0 = std::max(0, static_cast<int>(std::floor(d.x - d.r)) - 1);
        int x1 = std::min(n - 1, static_cast<int>(std::ceil(d.x + d.r)) + 1);
        int y0 = std::max(0, static_cast<int>(std::floor(d.y - d.r)) - 1);
        int y1 = std::min(n - 1, static_cast<int>(std::ceil(d.y + d.r)) + 1);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                float dx = static_cast<float>(x) - d.x, dy = static_cast<float>(y) - d.y;
                if (dx * dx + dy * dy < d.r * d.r) put(x, y, d.c);
            }
    };
    disc(discs.front());
    // Hills: their heights depend on the column only; the far hill is shaded from its foot up.
    const Color32 hill2_32 = Bytes(hill2);
    for (int x = 0; x < n; ++x) {
        float fx = static_cast<float>(x);
        float h1 = 80 + 25 * std::sin(fx * freq + phase);
        float h2 = 45 + 18 * std::sin(fx * freq * 1.7f + phase * 2.0f);
        for (int y = 0; y < n; ++y) {
            float fy = static_cast<float>(y);
            // Columns are filled from the bottom: the near hill up to h2, the far one up to h1,
            // and then the loop stops so that sky and sun stay. Where h2 is above h1, no far hill
            // shows. With h1 = 80, the pixel at y = 40 is mixed a quarter of the way towards
            // hill2.
            if (fy < h2) {
                put(x, y, hill2_32);
            } else if (fy < h1) {
                put(x, y, Bytes(Mix(hill, hill2, fy / std::max(1.0f, h1) * 0.5f)));
            } else {
                break;
            }
        }
    }
    for (size_t i = 1; i < discs.size(); ++i) disc(discs[i]);
    // The bytes were written directly and not through SetPixel, so the changed rows are marked by
    // hand before Apply.
    texture->MarkChanged(0, n);
    texture->Apply();
    return texture;
}

}  // namespace

std::shared_ptr<Texture2D> JigsawArt::PaintPicture(int seed) {
    // A picture depends on its seed alone: the last few painted are kept, so that a replay or the next
    // visit's level start shows the same texture instead of painting it again.
    constexpr size_t kKept = 4;
    // Ordered from least to most recently used. With 1, 2, 3, 4 kept, asking for 1 gives 2, 3, 4,
    // 1, and asking for 5 then drops 2. Callers share the texture, so writing to it would change
    // the picture for the others; a dropped one lives on while somebody holds it.
    static std::vector<std::pair<int, std::shared_ptr<Texture2D>>> kept;
    for (size_t i = 0; i < kept.size(); ++i) {
        if (kept[i].first != seed) continue;
        // Copied before the erase, which destroys the entry and would leave a reference to it
        // dangling.
        std::shared_ptr<Texture2D> hit = kept[i].second;
        kept.erase(kept.begin() + static_cast<long>(i));
        kept.emplace_back(seed, hit);
        return hit;
    }
    std::shared_ptr<Texture2D> texture = Paint(seed);
    if (kept.size() == kKept) kept.erase(kept.begin());
    kept.emplace_back(seed, texture);
    return texture;
}

Color JigsawArt::KeyColor(int seed) {
    Lcg rng(seed);
    // Uses the first draw and the offset of the far hill's hue, so the menu card matches the
    // picture without painting it.
    return Hue(rng.Next() + 0.35f, 0.6f, 0.8f);
}

const std::vector<engine::SpriteRef>& JigsawArt::BorderSprites() {
    static const std::vector<engine::SpriteRef> sprites = [] {
        std::vector<engine::SpriteRef> out;
        constexpr int kLine = 3;
        for (size_t i = 0; i < kOpenSides.size(); ++i) {
            // Entry i of the result belongs to entry i of kOpenSides, so reordering that table
            // reorders the sprites. A card open on all sides, value 15, has no sprite.
            int open = kOpenSides[i];
            std::string name = "Tessarine_Border_";
            name.append(std::to_string(i));
            auto t = std::make_shared<Texture2D>(kCardPixels, kCardPixels, Color::clear(), name);
            Color ink(0.18f, 0.14f, 0.22f, 1);
            for (int y = 0; y < kCardPixels; ++y)
                for (int x = 0; x < kCardPixels; ++x) {
                    // Draws a 3 pixel line along each closed side. Entry 5 has the value 3, up and
                    // right open, so it gets lines at the bottom and the left and one rounded
                    // corner between them.
                    bool line = ((open & 1) == 0 && y >= kCardPixels - kLine) ||
                                ((open & 4) == 0 && y < kLine) || ((open & 8) == 0 && x < kLine) ||
                                ((open & 2) == 0 && x >= kCardPixels - kLine);
                    if (line && !CutCorner(x, y, open)) t->SetPixel(x, y, ink);
                }
            t->Apply();
            out.push_back(CardSprite(t, name));
        }
        return out;
    }();
    return sprites;
}

const std::vector<engine::SpriteRef>& JigsawArt::MaskSprites() {
    static const std::vector<engine::SpriteRef> sprites = [] {
        std::vector<engine::SpriteRef> out;
        for (size_t i = 0; i < kOpenSides.size(); ++i) {
            int open = kOpenSides[i];
            std::string name = "Tessarine_Mask_";
            name.append(std::to_string(i));
            auto t = std::make_shared<Texture2D>(kCardPixels, kCardPixels, Color::clear(), name);
            // White marks what remains of the card and clear what is cut off. Open sides only keep
            // corners square here, so entry 0 loses all four corners.
            for (int y = 0; y < kCardPixels; ++y)
                for (int x = 0; x < kCardPixels; ++x)
                    if (!CutCorner(x, y, open)) t->SetPixel(x, y, Color::white());
            t->Apply();
            out.push_back(CardSprite(t, name));
        }
        return out;
    }();
    return sprites;
}

const engine::SpriteRef& JigsawArt::NotchSprite() {
    static const engine::SpriteRef sprite = [] {
        auto t = std::make_shared<Texture2D>(16, 16, Color::clear(), "Tessarine_Notch");
        // Fills a quarter disc of radius 10 around the lower left corner of the texture: (7, 7)
        // gives 98 and is inked, (8, 6) gives 100 and is not.
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                if (x * x + y * y < 100) t->SetPixel(x, y, Color(0.18f, 0.14f, 0.22f, 1));
        t->Apply();
        return Texture2D::CreateSprite(t, engine::Rect(0, 0, 16, 16), {0.5f, 0.5f}, 16, "Tessarine_Notch");
    }();
    return sprite;
}

// Both backs are plain tinted sprites without a texture, made on the first call whichever is asked
// for, and shared by all callers.
const engine::SpriteRef& JigsawArt::CardBack(bool hard) {
    static const engine::SpriteRef normal = [] {
        auto s = std::make_shared<engine::Sprite>("Tessarine_Back", engine::Vector2{100, 100});
        s->color = Color(0.35f, 0.55f, 0.95f, 1);
        return s;
    }();
    static const engine::SpriteRef hardBack = [] {
        auto s = std::make_shared<engine::Sprite>("Tessarine_BackHard", engine::Vector2{100, 100});
        s->color = Color(0.85f, 0.22f, 0.3f, 1);
        return s;
    }();
    return hard ? hardBack : normal;
}

}  // namespace Minigame::Tessarine
