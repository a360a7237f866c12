#pragma once

#include <functional>

#include "core/ui/UICanvas.h"
#include "shop/fashion/FashionTypes.h"

namespace engine {
class Button;
class SceneObject;
class Toggle;
}  // namespace engine

namespace Pelican {

class CharacterManager;
namespace Shop {
class Furniture;
}

// The fashion lobby panel: the player's character, the gender switch, and the ways to the furniture shop
// and the album.
class UIMainFashion : public UICanvas {
public:
    engine::Button* btnShopFurniture = nullptr;
    engine::Button* btnAlbum = nullptr;
    engine::Toggle* toggleGender = nullptr;  // on = Female
    engine::SceneObject* objAdsFashion = nullptr;
    CharacterManager* characterManager = nullptr;
    UICanvas* shopFurniture = nullptr;     // the furniture shop, when the scene has one
    Shop::Furniture* furniture = nullptr;  // the room behind the character
    UICanvas* uiAlbum = nullptr;

    Gender CurrentGender() const { return gender_; }

    void Start() override;
    void Show(bool isShown, bool isShowAni) override;
    bool ClosesOnBack() const override { return false; }
    void OnClickShopFurniture();
    void OnClickAlbum();
    void SetSubMode();
    void ChangeGender(bool isFemale);
    void ClickBtn(bool isOn);
    void SendEventStart() {}

private:
    Gender gender_ = Gender::Female;
};

}  // namespace Pelican
