/*
 * Handles a pet button's click, its unlock and its redraw from saved data. Unlock stores
 * ownership, the pet kind and the equipped id before the shop refreshes, since UpdateUI decides
 * the selection from those values.
 */
#include "shop/fashion/wardrobe/ItemPet.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "shop/fashion/PlayerDataManagerFashion.h"
#include "shop/fashion/wardrobe/ShopPet.h"
#include "shop/fashion/wardrobe/WardrobeHelpers.h"

namespace Pelican::Shop {

void ItemPet::Start() {
    if (!btnView) btnView = GetComponent<engine::Button>();
    if (btnView) btnView->onClick.AddListener([this] { ViewItem(); });
    CheckItemEquip();
}

void ItemPet::ViewItem() {
    WardrobeHelpers::PlayClick();
    OnButtonPressed(currentTypeUnlock);
}

void ItemPet::Unlock() {
    currentTypeUnlock = TypeUnlockItem::NONE;
    if (PlayerDataManagerFashion* data = WardrobeHelpers::Data()) {
        data->SetDataUnlock(KindName(), id);
        // Each kind keeps its own equipped id, so the kind to show is saved separately from the
        // id.
        data->SetEquipTypeSkinPet(typeSkin);
        data->SetDataEquip(KindName(), id);
    }
    if (ShopPet* shop = WardrobeHelpers::Pets()) {
        shop->UpdateContentUI();
        shop->EquipSkin(typeSkin, id);
    } else {
        // Without the pet shop, this button at least redraws itself.
        UpdateUI();
    }
}

void ItemPet::UpdateUI() {
    currentState = GetCurrentState();
    PlayerDataManagerFashion* data = WardrobeHelpers::Data();
    if (!data) return;
    videosWatched = data->GetVideoWatched(KindName(), id);
    if (data->GetDataUnlock(KindName(), id)) currentTypeUnlock = TypeUnlockItem::NONE;
    if (iconPrice) iconPrice->SetActive(currentTypeUnlock != TypeUnlockItem::NONE);
    WriteBadge();
    // Both tests are needed: if this kind's equipped id is 2 but another kind is shown, button 2
    // stays unmarked.
    bool selected = data->GetDataEquip(KindName()) == id && data->GetEquipTypeSkinPet() == typeSkin;
    if (BG_selected) BG_selected->SetActive(selected);
}

}  // namespace Pelican::Shop
