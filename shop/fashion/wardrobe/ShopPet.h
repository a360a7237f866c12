#pragma once

#include "core/ui/UICanvas.h"
#include "shop/fashion/FashionTypes.h"

namespace Pelican {
class TabPetManager;
}

namespace Pelican::Shop {

class ContentPetManager;
class Pet;

// The pet sub-shop of the wardrobe: the pet beside the character, one tab per kind, and the chosen kind's
// pets over pages.
class ShopPet : public UICanvas {
public:
    Shop::Pet* pet = nullptr;
    Pelican::TabPetManager* TabManager = nullptr;
    Shop::ContentPetManager* ContentManager = nullptr;
    TypeSkinPet typeSkin = TypeSkinPet::cat;

    void Show(bool isShown, bool isShowAni) override;
    bool ClosesOnBack() const override { return false; }
    void ChangeContent(TypeSkinPet kind);
    void UpdateContentUI();
    void EquipSkin(TypeSkinPet kind, int id);
    void LoadAllSkinsEquip();
};

}  // namespace Pelican::Shop
