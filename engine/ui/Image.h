#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

// A sprite drawn in a rectangle, whole, nine-sliced, tiled or partly filled.
class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    const SpriteRef& sprite() const { return sprite_; }
    void setSprite(SpriteRef s);
    SpriteRef overrideSprite;  // shown instead of sprite when set
    const SpriteRef& activeSprite() const { return overrideSprite ? overrideSprite : sprite_; }

    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float v) { fillAmount_ = Mathf::Clamp01(v); }
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool fillCenter = true;
    bool preserveAspect = false;
    float pixelsPerUnitMultiplier = 1.0f;

    // Sizes the rectangle to the sprite's pixel size.
    void SetNativeSize() override;
    // The drawn rectangle in local space: the rectangle, shrunk to the sprite's aspect with preserveAspect.
    Rect drawRect() const;

    float minWidth() const override;
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1; }
    float minHeight() const override;
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1; }

private:
    float PixelsPerUnit() const;
    SpriteRef sprite_;
    float fillAmount_ = 1.0f;
};

}  // namespace engine
