#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Image;
}

namespace Tembrel::UI {

// Swaps the image of an on/off button between its enabled and disabled sprite.
class SpriteSwapper : public engine::Component {
public:
    engine::SpriteRef enabledSprite;
    engine::SpriteRef disabledSprite;
    bool m_swapped = false;
    engine::Ref<engine::Image> m_image;

    void Awake() override;
    void SwapSprite();
};

}  // namespace Tembrel::UI
