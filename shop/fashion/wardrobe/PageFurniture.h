#pragma once

#include <functional>
#include <vector>

#include "shop/fashion/wardrobe/DataShops.h"
#include "shop/fashion/wardrobe/GridPage.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace Pelican::Shop {

class ItemFurniture;

// The single page of one furniture kind's buttons, in catalogue order.
class PageFurniture : public GridPage {
public:
    std::function<ItemFurniture*(engine::SceneObject* parent)> itemPrefab;
    std::vector<ItemFurniture*> items;
    TypeFurniture typeSkin = TypeFurniture::bed;

    void SetItems(const std::vector<DataShops::DataItem>& records);
    void SetType(TypeFurniture kind);
    void UpdateUI();
};

}  // namespace Pelican::Shop
