#pragma once

#include <array>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class SpriteDrawMode { Simple, Sliced, Tiled };
enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

// Draws a sprite at its object, tinted by `color`. In Simple mode the sprite's own size is used; in
// Sliced and Tiled modes `size` (world units) is.
class SpriteRenderer : public Renderer {
public:
    SpriteRef sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

    // Local size in world units before the object's scale.
    Vector2 size() const;
    void setSize(Vector2 s) { size_ = s; }

    // World corners: bottom-left, bottom-right, top-right, top-left.
    std::array<Vector3, 4> WorldCorners() const;
    Bounds bounds() const override;
    bool HasContent() const override { return sprite != nullptr; }
    void CollectDrawItems(std::vector<DrawItem>& out) const override;

private:
    Vector2 size_{1, 1};
};

}  // namespace engine
