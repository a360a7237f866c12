/*
 * Takes a furniture button from click to ownership to the picture in the room. A click passes the
 * current unlock type to the base class, Unlock saves the item as owned and equipped, and UpdateUI
 * redraws the badge and selection from that saved data.
 */
#include "shop/fashion/wardrobe/ItemFurniture.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shop/fashion/PlayerDataManagerFashion.h"
#include "shop/fashion/wardrobe/ShopFurniture.h"
#include "shop/fashion/wardrobe/WardrobeHelpers.h"

namespace Pelican::Shop {

void ItemFurniture::Start() {
    if (!btnView) btnView = GetComponent<engine::Button>();
    if (btnView) btnView->onClick.AddListener([this] { OnClickButton(); });
    CheckItemEquip();
}

void ItemFurniture::OnClickButton() {
    WardrobeHelpers::PlayClick();
    OnButtonPressed(currentTypeUnlock);
}

void ItemFurniture::Unlock() {
    // Set even when there is no player data, so the next click is passed on as already unlocked.
    currentTypeUnlock = TypeUnlockItem::NONE;
    if (PlayerDataManagerFashion* data = WardrobeHelpers::Data()) {
        data->SetDataEquip(KindName(), id);
        data->SetDataUnlock(KindName(), id);
    }
    if (ShopFurniture* shop = WardrobeHelpers::Furniture()) {
        shop->EquipSkin(typeSkin, iconItem ? iconItem->sprite() : nullptr);
        // Comes after the saves because UpdateUI compares the saved equipped id with this button's
        // own; refreshing earlier would leave the mark on the old item.
        shop->UpdateContentUI();
    } else {
        UpdateUI();
    }
}

void ItemFurniture::UpdateUI() {
    currentState = GetCurrentState();
    PlayerDataManagerFashion* data = WardrobeHelpers::Data();
    if (!data) return;
    if (currentTypeUnlock == TypeUnlockItem::VIDEO) videosWatched = data->GetVideoWatched(KindName(), id);
    // Saved ownership overrides the unlock type, and must do so before the badge below is shown or
    // hidden.
    if (data->GetDataUnlock(KindName(), id)) currentTypeUnlock = TypeUnlockItem::NONE;
    if (button) button->SetActive(currentTypeUnlock != TypeUnlockItem::NONE);
    WriteBadge();
    if (BG_selected) BG_selected->SetActive(data->GetDataEquip(KindName()) == id);
}

}  // namespace Pelican::Shop
