#pragma once

#include <array>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Pelican::UI::Shop {

class ShopCharacter;

// A slot tab of the core skin shop; a click shows the content at the tab's place among its siblings.
class ShopTab : public engine::Component {
public:
    engine::Button* btnTab = nullptr;
    // Index 0 active, 1 inactive.
    std::array<engine::SpriteRef, 2> listSprStateTabs;
    engine::Image* imgButton = nullptr;
    ShopCharacter* shopController = nullptr;
    bool IsActive = false;

    void Init(ShopCharacter* controller);
    void ActiveTab();
    void DisableTab();
    void OnClickBtnTab();
};
}  // namespace Pelican::UI::Shop
