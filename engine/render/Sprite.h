#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Texture2D;

// Border widths in pixels used by sliced drawing.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

// A named image. Headless builds carry no pixels: a sprite is a placeholder with a size, a pivot and a
// colour the desktop front end draws as a tinted rectangle (or the named texture when it has one).
struct Sprite {
    std::string name;
    Vector2 size{100, 100};  // pixels
    float pixelsPerUnit = 100.0f;
    Vector2 pivot{0.5f, 0.5f};     // normalised within the sprite, (0,0) bottom-left
    Color color = Color::white();  // placeholder tint
    std::string textureName;       // empty: no texture
    SpriteBorder border;
    // Pixels, when the sprite is cut from a texture: the rectangle it covers (pixels, (0, 0) bottom-left).
    std::shared_ptr<Texture2D> texture;
    Rect textureRect;

    Sprite() = default;
    explicit Sprite(std::string n) : name(std::move(n)) {}
    Sprite(std::string n, Vector2 pixels, float ppu = 100.0f)
        : name(std::move(n)), size(pixels), pixelsPerUnit(ppu) {}

    // Size in world units.
    Vector2 worldSize() const {
        float ppu = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
        return {size.x / ppu, size.y / ppu};
    }
    // Local bounds in world units, centred on the pivot offset.
    Rect localRect() const {
        Vector2 s = worldSize();
        return Rect(-pivot.x * s.x, -pivot.y * s.y, s.x, s.y);
    }
};

using SpriteRef = std::shared_ptr<Sprite>;

}  // namespace engine
