#include "shop/fashion/wardrobe/PageFurniture.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "shop/fashion/wardrobe/ItemFurniture.h"

namespace Pelican::Shop {

int PageFurniture::RowCounts() const {
    auto* rect = GetComponent<engine::RectTransform>();
    if (!gridLayoutGroup || !rect) return 0;
    float room = rect->rect().height - 2 * gridLayoutGroup->padding.top;
    float cell = gridLayoutGroup->cellSize.y, gap = gridLayoutGroup->spacing.y;
    int rows = 0;
    while ((rows + 1) * cell + rows * gap < room) ++rows;
    return rows;
}

int PageFurniture::ItemCounts() const {
    return gridLayoutGroup ? RowCounts() * gridLayoutGroup->constraintCount : 0;
}

void PageFurniture::SetItems(const std::vector<DataShops::DataItem>& records) {
    engine::SceneObject* parent = gridLayoutGroup ? gridLayoutGroup->gameObject() : gameObject();
    for (size_t i = 0; i < records.size() && itemPrefab; ++i) {
        ItemFurniture* item = itemPrefab(parent);
        if (!item) continue;
        item->gameObject()->setName(std::string("Item ").append(std::to_string(i)));
        item->SetData(records[i]);
    }
    items = gameObject()->GetComponentsInChildren<ItemFurniture>(true);
}

void PageFurniture::SetType(TypeFurniture kind) {
    typeSkin = kind;
    for (ItemFurniture* item : items) item->typeSkin = kind;
}

void PageFurniture::UpdateUI() {
    for (ItemFurniture* item : items) item->UpdateUI();
}

void PageFurniture::Setup() {
    gridLayoutGroup = GetComponent<engine::GridLayoutGroup>();
    engine::Log::Info(std::to_string(RowCounts()) + ":" + std::to_string(ItemCounts()));
}

}  // namespace Pelican::Shop
