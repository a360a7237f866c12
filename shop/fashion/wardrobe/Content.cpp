#include "shop/fashion/wardrobe/Content.h"

#include "engine/scene/SceneObject.h"
#include "shop/fashion/PlayerDataManagerFashion.h"
#include "shop/fashion/wardrobe/OwnedFirstOrder.h"
#include "shop/fashion/wardrobe/Page.h"
#include "shop/fashion/wardrobe/WardrobeHelpers.h"

namespace Pelican::Shop {

void Content::Show(bool isShow) {
    gameObject()->SetActive(isShow);
}

void Content::SetData(const std::vector<DataShops::DataItem>* records) {
    if (!records || !pageOnly) return;
    pending_ = *records;
    // A hidden content makes its buttons when it is first shown: the wardrobe holds a content per slot
    // and the player opens a few of them.
    if (gameObject()->activeInHierarchy()) FillPage();
}

void Content::OnEnable() {
    if (pending_) FillPage();
}

void Content::FillPage() {
    if (!pending_ || !pageOnly) return;
    std::vector<DataShops::DataItem> records = std::move(*pending_);
    pending_.reset();
    pageOnly->SetItems(records);
    pageOnly->SetType(typeSkin);
}

std::vector<DataShops::DataItem> Content::GetSortedDataItem(
    const std::vector<DataShops::DataItem>& records) const {
    PlayerDataManagerFashion* data = WardrobeHelpers::Data();
    if (!data) return records;
    TypeSkinFashion slot = typeSkin;
    return OwnedFirstOrder(
        records, [](const DataShops::DataItem& r) { return r.id; }, data->GetIdEquipSkin(slot),
        [data, slot](int id) { return data->GetUnlockSkin(slot, id); });
}

void Content::UpdateUI() {
    if (pageOnly) pageOnly->UpdateUI();
}

}  // namespace Pelican::Shop
