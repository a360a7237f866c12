#pragma once

#include "core/ui/UICanvas.h"
#include "engine/render/Sprite.h"
#include "shop/fashion/FashionTypes.h"

namespace engine {
class Button;
}

namespace Pelican {
class StarDisplay;
}

namespace Pelican::Shop {

class ContentFurnitureManager;
class Furniture;
class TabFurnitureManager;

// The furniture shop of the fashion minigame: one tab and one page of buttons per furniture kind, placing
// what the player buys or chooses into the room.
class ShopFurniture : public UICanvas {
public:
    Shop::TabFurnitureManager* TabManager = nullptr;
    Shop::ContentFurnitureManager* ContentManager = nullptr;
    engine::Button* btnBack = nullptr;
    Shop::Furniture* furniture = nullptr;
    StarDisplay* starDisplay = nullptr;

    Shop::ContentFurnitureManager* ContentFurnitureManager() const { return ContentManager; }

    void Start() override;
    void Show(bool isShown, bool isShowAni) override;
    bool ClosesOnBack() const override { return false; }
    void ChangeContent(TypeFurniture kind);
    void OnClickBtnBack();
    void EquipSkin(TypeFurniture kind, const engine::SpriteRef& sprite);
    void UpdateContentUI();

private:
    bool lobbyHidden_ = false;
};

}  // namespace Pelican::Shop
