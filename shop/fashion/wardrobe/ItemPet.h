#pragma once

#include "shop/fashion/wardrobe/ShopItem.h"

namespace Pelican::Shop {

// A pet button of the wardrobe: owning it also makes its kind the pet shown.
class ItemPet : public ShopItem {
public:
    engine::SceneObject* iconPrice = nullptr;
    TypeSkinPet typeSkin = TypeSkinPet::cat;

    void Start() override;
    void ViewItem();
    void Unlock() override;
    void UpdateUI() override;

protected:
    std::string KindName() const override { return std::string(ToString(typeSkin)); }
    const char* SpendPosition() const override { return "LVL_DRESS_FASHION_item_dress_up"; }
};

}  // namespace Pelican::Shop
