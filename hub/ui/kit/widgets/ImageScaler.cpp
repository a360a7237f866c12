/*
 * Scales an object so that its sprite fits inside a box of width by height. Enabling the object or
 * setting a sprite can trigger the fit, which resets the rect to the sprite's native size and then
 * changes only the local scale.
 */
#include "hub/ui/kit/widgets/ImageScaler.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Pelican {

void ImageScaler::FindTargets() {
    if (!_rectTransform) _rectTransform = GetComponent<engine::RectTransform>();
    if (!_image) _image = GetComponent<engine::Image>();
}

void ImageScaler::OnEnable() {
    if (isScaleOnEnable) ScaleImageMatchWidthOrHeight();
}

void ImageScaler::ScaleImageMatchWidthOrHeight() {
    FindTargets();
    engine::Image* image = _image.get();
    engine::RectTransform* rect = _rectTransform.get();
    if (!image || !rect || !image->sprite()) return;
    // The native size must be set first, since the ratios below are taken from sizeDelta.
    image->SetNativeSize();
    const engine::Vector2 native = rect->sizeDelta();
    // A picture or a box without size has nothing to fit.
    if (native.x <= 0.0f || native.y <= 0.0f || width <= 0.0f || height <= 0.0f) return;
    // The smaller ratio keeps both sides inside the box: 800 x 400 in a 400 x 400 box gives
    // min(0.5, 1) = 0.5, so 400 x 200. Small sprites are enlarged the same way.
    const float s = std::min(width / native.x, height / native.y);
    transform()->setLocalScale({s, s, 1.0f});
}

void ImageScaler::SetSprite(engine::SpriteRef sprite, bool isScaleImmediately) {
    FindTargets();
    if (engine::Image* image = _image.get()) image->setSprite(std::move(sprite));
    if (isScaleImmediately) ScaleImageMatchWidthOrHeight();
}

}  // namespace Pelican
