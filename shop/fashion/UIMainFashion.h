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
class Pet;
}  // namespace Shop

// The fashion lobby panel: the player's character, the gender switch, and the ways to the furniture shop
// and the album.
class UIMainFashion : public UICanvas {
public:
    engine::Ref<engine::Button> btnShopFurniture;
    engine::Ref<engine::Button> btnAlbum;
    engine::Ref<engine::Toggle> toggleGender;  // on = Female
    engine::Ref<engine::SceneObject> objAdsFashion;
    engine::Ref<CharacterManager> characterManager;
    engine::Ref<Shop::Pet> Pet;              // the saved pet beside the character
    engine::Ref<UICanvas> shopFurniture;     // the furniture shop, when the scene has one
    engine::Ref<Shop::Furniture> furniture;  // the room behind the character
    engine::Ref<UICanvas> uiAlbum;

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
