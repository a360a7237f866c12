#pragma once

#include "core/ui/UICanvas.h"
#include "engine/render/Sprite.h"

namespace engine {
class Button;
class SceneObject;
class Transform;
}  // namespace engine

namespace Pelican {
class StarDisplay;
}

namespace Pelican::Shop {

class ShopBG;
class ShopCharacter;
class ShopPet;

// The wardrobe screen: switches between the clothes sub-shop, the pet sub-shop and the photo screen, and
// reports what the player wore when it closes.
class ShopController : public UICanvas {
public:
    enum class ShopType { Character = 0, Pet = 1, Background = 2 };

    StarDisplay* starDisplay = nullptr;
    engine::Button* btnBack = nullptr;
    engine::Button* btnReset = nullptr;
    engine::SceneObject* imgBackground = nullptr;
    Shop::ShopCharacter* shopCharacter = nullptr;
    engine::Button* btnShopCharacter = nullptr;
    engine::SpriteRef iconShopCharOn, iconShopCharOff;
    engine::Transform* transformZoom = nullptr;
    Shop::ShopPet* shopPet = nullptr;
    engine::Button* btnShopPet = nullptr;
    engine::SpriteRef iconShopPetOn, iconShopPetOff;
    ShopBG* shopBG = nullptr;
    engine::Button* btnShopBG = nullptr;
    ShopType _activedShop = ShopType::Character;

    Shop::ShopCharacter* ShopCharacter() const { return shopCharacter; }
    Shop::ShopPet* ShopPet() const { return shopPet; }

    void Start() override;
    void Show(bool isShown, bool isShowAni) override;
    bool ClosesOnBack() const override { return false; }
    void ChangeShop(ShopType type);
    void OnClickCloseShop();
    void OnClickResetSkin();
    // One spend-item report per worn item that is not the slot's default.
    void EventSpendItem();
    void SendDataLose();
    void ZoomOutIn(float zoom);
};

}  // namespace Pelican::Shop
