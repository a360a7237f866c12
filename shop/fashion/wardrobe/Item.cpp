/*
 * Runs one clothes button: its look, its clicks and the saving of what is worn. Unlock, Equip and
 * Remove each write the choice to the saved data, pass it to the shop's character and have the
 * shop refresh its contents. CheckEquipSkin keeps the saved slots consistent, since a full-body
 * outfit and a top with a bottom replace each other. UpdateUI then derives the lock, badge,
 * selection and state again from the saved data and the shop.
 */
#include "shop/fashion/wardrobe/Item.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/fashion/FashionManager.h"
#include "shop/fashion/PlayerDataManagerFashion.h"
#include "shop/fashion/wardrobe/ShopCharacter.h"
#include "shop/fashion/wardrobe/WardrobeHelpers.h"

namespace Pelican::Shop {

void Item::Start() {
    if (!btnView) btnView = GetComponent<engine::Button>();
    if (btnView) btnView->onClick.AddListener([this] { ViewItem(); });
    if (btnRemove) btnRemove->onClick.AddListener([this] { Remove(); });
    CheckItemEquip();
}

void Item::SetData(const DataShops::DataItem& record) {
    ShopItem::SetData(record);
    ApplyIconLook();
}

void Item::SetType(TypeSkinFashion slot) {
    typeSkin = slot;
    ApplyIconLook();
}

// Depends on both id and typeSkin, so SetData and SetType each call it and may come in either
// order.
void Item::ApplyIconLook() {
    if (!iconItem) return;
    if (typeSkin == TypeSkinFashion::skin) {
        FashionManager* manager = FashionManager::Instance();
        // Colours repeat when there are more ids than colours: with 6 colours, id 8 takes colour
        // 2. The empty test also keeps the remainder from dividing by zero.
        if (manager && !manager->colorSkins.empty())
            iconItem->color = manager->colorSkins[id % manager->colorSkins.size()];
        else
            iconItem->color = engine::Color::white();
    }
    float scale = 1.0f;
    if (typeSkin == TypeSkinFashion::mouth) {
        PlayerDataManagerFashion* data = WardrobeHelpers::Data();
        bool female = !data || data->GetGender() == Gender::Female;
        // For the female side this means id 13 and ids from 15 up, for the male side ids from 14
        // up. Missing saved data counts as female. Other ids and slots get scale 1, which also
        // undoes an earlier shrink.
        if ((female && id >= 13 && id != 14) || (!female && id >= 14)) scale = kSmallMouthScale;
    }
    iconItem->transform()->setLocalScale({scale, scale, 1});
}

void Item::ViewItem() {
    WardrobeHelpers::PlayClick();
    OnButtonPressed(currentTypeUnlock);
}

// Changes the saved data only; the character is dressed by the callers. An id of -1 marks a slot
// as empty.
void Item::CheckEquipSkin() {
    PlayerDataManagerFashion* data = WardrobeHelpers::Data();
    if (!data) return;
    Gender gender = data->GetGender();
    auto def = [&](TypeSkinFashion s) { return data->GetDefaultEquipSkinId(gender, s); };
    switch (typeSkin) {
        case TypeSkinFashion::top:
        case TypeSkinFashion::bottom: {
            // Choosing top 4 while a full-body outfit is saved and the bottom is -1 clears the
            // outfit, keeps top 4 and fills in the default bottom. A bottom already chosen stays.
            data->SetIdEquipSkin(TypeSkinFashion::fullbody, -1);
            TypeSkinFashion other =
                typeSkin == TypeSkinFashion::top ? TypeSkinFashion::bottom : TypeSkinFashion::top;
            if (data->GetIdEquipSkin(other) == -1) data->SetIdEquipSkin(other, def(other));
            break;
        }
        case TypeSkinFashion::fullbody:
            // The separate pieces go back to their defaults, so a top or bottom picked earlier
            // does not stay saved under the outfit.
            data->SetIdEquipSkin(TypeSkinFashion::bottom, def(TypeSkinFashion::bottom));
            data->SetIdEquipSkin(TypeSkinFashion::top, def(TypeSkinFashion::top));
            break;
        default:
            break;
    }
}

void Item::Unlock() {
    currentTypeUnlock = TypeUnlockItem::NONE;
    if (PlayerDataManagerFashion* data = WardrobeHelpers::Data()) {
        data->SetUnlockSkin(typeSkin, id);
        data->SetIdEquipSkin(typeSkin, id);
    }
    CheckEquipSkin();
    if (ShopCharacter* shop = WardrobeHelpers::Clothes()) {
        shop->EquipSkin(typeSkin, id);
        shop->UpdateContentUI(false);
    } else {
        // With no shop to refresh the contents, the button redraws itself.
        UpdateUI();
    }
}

void Item::Equip() {
    WardrobeHelpers::PlayClick();
    if (PlayerDataManagerFashion* data = WardrobeHelpers::Data()) data->SetIdEquipSkin(typeSkin, id);
    ShopCharacter* shop = WardrobeHelpers::Clothes();
    if (shop) shop->EquipSkin(typeSkin, id);
    CheckEquipSkin();
    currentStateUnlock = ItemUnlockState::Equiped;
    if (shop) shop->UpdateContentUI(false);
}

void Item::Remove() {
    WardrobeHelpers::PlayClick();
    PlayerDataManagerFashion* data = WardrobeHelpers::Data();
    ShopCharacter* shop = WardrobeHelpers::Clothes();
    if (data) {
        // Taking an item off means wearing the gender's default for that slot, both in the saved
        // data and on the character.
        int def = data->GetDefaultEquipSkinId(data->GetGender(), typeSkin);
        data->SetIdEquipSkin(typeSkin, def);
        if (shop) shop->EquipSkin(typeSkin, def);
    }
    currentStateUnlock = ItemUnlockState::Unequiped;
    CheckEquipSkin();
    if (shop) shop->UpdateContentUI(false);
}

void Item::UpdateUI() {
    currentState = GetCurrentState();
    PlayerDataManagerFashion* data = WardrobeHelpers::Data();
    bool locked = currentState == ItemState::LOCKED;
    if (lockBG) lockBG->SetActive(locked);
    if (locked) {
        if (textLock) textLock->setText("Unlock at Lv." + std::to_string(levelUnlock));
        if (objStampOrVideo) objStampOrVideo->SetActive(false);
    } else if (data) {
        videosWatched = data->GetVideoWatched(KindName(), id);
    }
    // Ownership overrides the record's unlock type, and has to be settled before the badge is
    // shown or written, so that an owned item carries no price or video mark.
    bool owned = data && data->GetUnlockSkin(typeSkin, id);
    if (owned) currentTypeUnlock = TypeUnlockItem::NONE;
    if (!locked && objStampOrVideo) objStampOrVideo->SetActive(currentTypeUnlock != TypeUnlockItem::NONE);
    WriteBadge();
    ShopCharacter* shop = WardrobeHelpers::Clothes();
    // The highlight follows what the shop says is worn, while the state set below follows the
    // saved id.
    bool worn = shop && shop->IsEquipedSkin(typeSkin, id);
    if (BG_selected) BG_selected->SetActive(worn);
    if (btnRemove) btnRemove->gameObject()->SetActive(false);
    // Owned can be true only when there is saved data, so the other branch may use data without
    // testing it again.
    if (!owned)
        currentStateUnlock = ItemUnlockState::None;
    else
        currentStateUnlock =
            data->GetIdEquipSkin(typeSkin) == id ? ItemUnlockState::Equiped : ItemUnlockState::Unequiped;
}

}  // namespace Pelican::Shop
