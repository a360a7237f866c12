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
    explicit Lcg(int seed) : state(static_cast<uint32_t>(seed) * 2654435761u + 12345u) {}
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 16777216.0f;
    }
};

Color Hue(float h, float s, float v) {
    h = h - std::floor(h);
    float c = v * s;
    float x = c * (1.0f - std::fabs(std::fmod(h * 6.0f, 2.0f) - 1.0f));
    float m = v - c;
    float r = 0, g = 0, b = 0;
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

void Put(Texture2D& t, int x, int y, Color32 v) {
    uint8_t* p = t.mutableData() +
                 (static_cast<size_t>(y) * static_cast<size_t>(t.width()) + static_cast<size_t>(x)) * 4;
    p[0] = v.r, p[1] = v.g, p[2] = v.b, p[3] = v.a;
}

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
    if (up && left && x < kR && y >= n - kR) return outside(kR, n - 1 - kR);
    if (up && right && x >= n - kR && y >= n - kR) return outside(n - 1 - kR, n - 1 - kR);
    if (down && right && x >= n - kR && y < kR) return outside(n - 1 - kR, kR);
    if (down && left && x < kR && y < kR) return outside(kR, kR);
    return false;
}

}  // namespace

std::shared_ptr<Texture2D> JigsawArt::PaintPicture(int seed) {
    std::string name = "Tessarine_Picture_";
    name.append(std::to_string(seed));
    auto texture = std::make_shared<Texture2D>(kPictureSize, kPictureSize, Color::white(), name);
    Lcg rng(seed);
    float baseHue = rng.Next();
    Color skyTop = Hue(baseHue, 0.45f, 0.95f);
    Color skyLow = Hue(baseHue + 0.08f, 0.25f, 1.0f);
    Color hill = Hue(baseHue + 0.35f, 0.6f, 0.75f);
    Color hill2 = Hue(baseHue + 0.42f, 0.7f, 0.55f);
    Color sun = Hue(baseHue + 0.6f, 0.75f, 1.0f);
    float sunX = 40 + rng.Next() * 160, sunY = 150 + rng.Next() * 60, sunR = 22 + rng.Next() * 20;
    float phase = rng.Next() * 6.28f, freq = 0.02f + rng.Next() * 0.03f;
    int blobs = 3 + static_cast<int>(rng.Next() * 4);
    struct Blob {
        float x, y, r;
        Color c;
    };
    std::vector<Blob> dots;
    for (int i = 0; i < blobs; ++i)
        dots.push_back({rng.Next() * 240, rng.Next() * 110, 8 + rng.Next() * 16,
                        Hue(baseHue + 0.15f * static_cast<float>(i) + 0.5f, 0.8f, 0.95f)});
    // The hills' heights depend on the column only.
    std::vector<float> hill1Top(kPictureSize), hill2Top(kPictureSize);
    for (int x = 0; x < kPictureSize; ++x) {
        float fx = static_cast<float>(x);
        hill1Top[static_cast<size_t>(x)] = 80 + 25 * std::sin(fx * freq + phase);
        hill2Top[static_cast<size_t>(x)] = 45 + 18 * std::sin(fx * freq * 1.7f + phase * 2.0f);
    }
    // Every colour but the hills' shading is known before the walk: each pixel takes the last of the
    // layers it lies in, sky, sun, hills, blobs.
    const Color32 sun32 = Color32::From(sun), hill2_32 = Color32::From(hill2);
    std::vector<Color32> dots32;
    for (const Blob& b : dots) dots32.push_back(Color32::From(b.c));
    for (int y = 0; y < kPictureSize; ++y) {
        float fy = static_cast<float>(y);
        Color sky = Mix(skyLow, skyTop, fy / kPictureSize);
        const Color32 sky32 = Color32::From(sky), stripe32 = Color32::From(Mix(sky, Color::white(), 0.25f));
        for (int x = 0; x < kPictureSize; ++x) {
            float fx = static_cast<float>(x);
            // Diagonal stripes in the sky, so every tile differs.
            Color32 c = (x + y) / 12 % 5 == 0 ? stripe32 : sky32;
            float dx = fx - sunX, dy = fy - sunY;
            if (dx * dx + dy * dy < sunR * sunR) c = sun32;
            float h1 = hill1Top[static_cast<size_t>(x)];
            float h2 = hill2Top[static_cast<size_t>(x)];
            if (fy < h2) {
                c = hill2_32;
            } else if (fy < h1) {
                c = Color32::From(Mix(hill, hill2, fy / std::max(1.0f, h1) * 0.5f));
            }
            for (size_t i = 0; i < dots.size(); ++i) {
                float bx = fx - dots[i].x, by = fy - dots[i].y;
                if (bx * bx + by * by < dots[i].r * dots[i].r) c = dots32[i];
            }
            Put(*texture, x, y, c);
        }
    }
    texture->MarkChanged(0, kPictureSize);
    texture->Apply();
    return texture;
}

Color JigsawArt::KeyColor(int seed) {
    Lcg rng(seed);
    return Hue(rng.Next() + 0.35f, 0.6f, 0.8f);
}

const std::vector<engine::SpriteRef>& JigsawArt::BorderSprites() {
    static const std::vector<engine::SpriteRef> sprites = [] {
        std::vector<engine::SpriteRef> out;
        constexpr int kLine = 3;
        for (size_t i = 0; i < kOpenSides.size(); ++i) {
            int open = kOpenSides[i];
            std::string name = "Tessarine_Border_";
            name.append(std::to_string(i));
            auto t = std::make_shared<Texture2D>(kCardPixels, kCardPixels, Color::clear(), name);
            Color ink(0.18f, 0.14f, 0.22f, 1);
            for (int y = 0; y < kCardPixels; ++y)
                for (int x = 0; x < kCardPixels; ++x) {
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
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                if (x * x + y * y < 100) t->SetPixel(x, y, Color(0.18f, 0.14f, 0.22f, 1));
        t->Apply();
        return Texture2D::CreateSprite(t, engine::Rect(0, 0, 16, 16), {0.5f, 0.5f}, 16, "Tessarine_Notch");
    }();
    return sprite;
}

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
