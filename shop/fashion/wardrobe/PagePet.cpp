/*
 * Builds a page of pet buttons, passes the kind and redraws on to them, and orders them by
 * ownership. SortSibling looks up saved data under the page's own kind, so SetType has to come
 * before it.
 */
#include "shop/fashion/wardrobe/PagePet.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "shop/fashion/PlayerDataManagerFashion.h"
#include "shop/fashion/wardrobe/ItemPet.h"
#include "shop/fashion/wardrobe/OwnedFirstOrder.h"
#include "shop/fashion/wardrobe/WardrobeHelpers.h"

namespace Pelican::Shop {

void PagePet::SetItems(const std::vector<DataShops::DataItem>& records) {
    items = MakeItems(itemPrefab, records);
}

void PagePet::SetType(TypeSkinPet kind) {
    typeSkin = kind;
    for (ItemPet* item : items) item->typeSkin = kind;
}

void PagePet::UpdateUI() {
    for (ItemPet* item : items) item->UpdateUI();
}

void PagePet::SortSibling() {
    // Sorts a copy, so items stays in catalogue order and repeated sorts start from the same
    // input.
    std::vector<ItemPet*> order = items;
    if (PlayerDataManagerFashion* data = WardrobeHelpers::Data()) {
        std::string kind(ToString(typeSkin));
        int worn = data->GetDataEquip(kind);
        order = OwnedFirstOrder(
            order, [](const ItemPet* item) { return item->id; }, worn,
            [data, &kind](int id) { return data->GetDataUnlock(kind, id); });
    }
    for (size_t i = 0; i < order.size(); ++i) order[i]->transform()->SetSiblingIndex(static_cast<int>(i));
}

}  // namespace Pelican::Shop
