/*
 * Holds one furniture kind's buttons and passes the kind and redraws on to them, while the base
 * class's MakeItems builds them from the records.
 */
#include "shop/fashion/wardrobe/PageFurniture.h"

#include "engine/scene/SceneObject.h"
#include "shop/fashion/wardrobe/ItemFurniture.h"

namespace Pelican::Shop {

void PageFurniture::SetItems(const std::vector<DataShops::DataItem>& records) {
    items = MakeItems(itemPrefab, records);
}

void PageFurniture::SetType(TypeFurniture kind) {
    typeSkin = kind;
    // Reaches just the buttons held now. Their KindName follows this value, so it must be right
    // before UpdateUI reads saved data.
    for (ItemFurniture* item : items) item->typeSkin = kind;
}

void PageFurniture::UpdateUI() {
    for (ItemFurniture* item : items) item->UpdateUI();
}

}  // namespace Pelican::Shop
