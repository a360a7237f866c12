#pragma once

#include <array>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace Pelican::UI::Shop {

// A page dot under the core skin shop.
class PageIndicator : public engine::Component {
public:
    engine::Image* imgIcon = nullptr;
    // Index 0 active, 1 inactive.
    std::array<engine::SpriteRef, 2> listSprTab;

    void Setup(bool isActiveTab);
};

}  // namespace Pelican::UI::Shop
