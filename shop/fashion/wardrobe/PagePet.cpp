#include "shop/fashion/wardrobe/PagePet.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "shop/fashion/PlayerDataManagerFashion.h"
#include "shop/fashion/wardrobe/ItemPet.h"
#include "shop/fashion/wardrobe/OwnedFirstOrder.h"
#include "shop/fashion/wardrobe/WardrobeHelpers.h"

namespace Pelican::Shop {

int PagePet::rowCounts() const {
    if (!gridLayoutGroup) return 0;
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) return 0;
    float room = rect->rect().height - 2 * gridLayoutGroup->padding.top;
    float cell = gridLayoutGroup->cellSize.y, gap = gridLayoutGroup->spacing.y;
    int rows = 0;
    while ((rows + 1) * cell + rows * gap < room) ++rows;
    return rows;
}

int PagePet::ItemCounts() const {
    return gridLayoutGroup ? rowCounts() * gridLayoutGroup->constraintCount : 0;
}

void PagePet::SetItems(const std::vector<DataShops::DataItem>& records) {
    for (size_t i = 0; i < records.size() && itemPrefab; ++i) {
        ItemPet* item = itemPrefab(gameObject());
        if (!item) continue;
        item->gameObject()->setName(std::string("Item ").append(std::to_string(i)));
        item->SetData(records[i]);
    }
    items = gameObject()->GetComponentsInChildren<ItemPet>(true);
}

void PagePet::SetType(TypeSkinPet kind) {
    typeSkin = kind;
    for (ItemPet* item : items) item->typeSkin = kind;
}

void PagePet::UpdateUI() {
    for (ItemPet* item : items) item->UpdateUI();
}

void PagePet::Setup() {
    gridLayoutGroup = GetComponent<engine::GridLayoutGroup>();
    engine::Log::Info(std::to_string(rowCounts()) + ":" + std::to_string(ItemCounts()));
}

void PagePet::SortSibling() {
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
