#pragma once

#include "shop/fashion/wardrobe/ShopItem.h"

namespace Pelican::Shop {

// A clothes button of the wardrobe: worn on the character when bought or chosen, with the outfit rule
// that keeps tops, bottoms and full-body items consistent.
class Item : public ShopItem {
public:
    enum class ItemUnlockState { None = 0, Equiped = 1, Unequiped = 2 };
    static constexpr float kSmallMouthScale = 0.55f;

    engine::SceneObject* objStampOrVideo = nullptr;
    engine::SceneObject* lockBG = nullptr;
    engine::Text* textLock = nullptr;
    engine::Button* btnRemove = nullptr;
    ItemUnlockState currentStateUnlock = ItemUnlockState::None;
    TypeSkinFashion typeSkin = TypeSkinFashion::top;

    void Start() override;
    void SetData(const DataShops::DataItem& record);
    void SetType(TypeSkinFashion slot);
    void ViewItem();
    void Equip();
    void Remove();
    // The outfit rule on the saved equipped ids after a top, bottom or full-body item changes.
    void CheckEquipSkin();
    void Unlock() override;
    void UpdateUI() override;

protected:
    std::string KindName() const override { return std::string(ToString(typeSkin)); }
    const char* SpendPosition() const override { return "LVL_DRESS_FASHION_item_dress_up"; }

private:
    void ApplyIconLook();
};

}  // namespace Pelican::Shop
