#pragma once

#include "engine/core/Math.h"
#include "engine/paint/PaintBrush.h"
#include "engine/scene/Component.h"

namespace engine {

class PaintableTexture;
class SpriteRenderer;

// Makes the sprite renderer on its object paintable: activating it gives the renderer a copy of its
// sprite that shows a paintable texture of the sprite's pixel size (at most maxTextureSize a side).
// Disabled, it takes no strokes.
class PaintableSprite : public Component {
public:
    int maxTextureSize = 2048;

    void Activate();
    bool activated() const { return activated_; }
    // Null before Activate.
    PaintableTexture* paintableTexture() const;

    // The texture pixel under a world point; false outside the sprite.
    bool WorldToPixel(Vector3 world, Vector2& pixel) const;
    // World units per texture pixel along the sprite's x axis.
    float WorldUnitsPerPixel() const;
    // Paints the stroke between two world points when enabled and activated; answers whether a pixel
    // changed.
    bool PaintWorldLine(Vector3 from, Vector3 to, const PaintBrush& brush, bool preview = false);

private:
    SpriteRenderer* renderer() const;
    bool activated_ = false;
};

}  // namespace engine
