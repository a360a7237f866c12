#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Image;
}

// One icon of the menu carousel.
class IconMainMenu : public engine::Component {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> imgBG;

    // Shows the sprite at its native size.
    void Setup(engine::SpriteRef sprite);
    void Move() {}
};
