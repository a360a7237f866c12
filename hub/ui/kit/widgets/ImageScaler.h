#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace Pelican {

// Fits an image's sprite into a box, keeping its proportions.
class ImageScaler : public engine::Component {
public:
    float width = 400.0f;
    float height = 400.0f;
    bool isScaleOnEnable = true;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::Image> _image;

    void ScaleImageMatchWidthOrHeight();
    void SetSprite(engine::SpriteRef sprite, bool isScaleImmediately);

    void OnEnable() override;

private:
    void FindTargets();
};

}  // namespace Pelican
