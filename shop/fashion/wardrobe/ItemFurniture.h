#pragma once

#include "shop/fashion/wardrobe/ShopItem.h"

namespace Pelican::Shop {

// A furniture button of the furniture shop: bought or chosen, its picture goes into the room.
class ItemFurniture : public ShopItem {
public:
    // The price or advertisement badge.
    engine::SceneObject* button = nullptr;
    TypeFurniture typeSkin = TypeFurniture::bed;

    void Start() override;
    void OnClickButton();
    void Unlock() override;
    void UpdateUI() override;

protected:
    std::string KindName() const override { return std::string(ToString(typeSkin)); }
    const char* SpendPosition() const override { return "LVL_DRESS_FASHION_item_house"; }
    engine::Color UnlockTint() const override { return engine::Color::white(); }
};

}  // namespace Pelican::Shop
