#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "shop/fashion/wardrobe/DataShops.h"

namespace engine {
class GridLayoutGroup;
class SceneObject;
}  // namespace engine

namespace Pelican::Shop {

class ItemFurniture;

// The single page of one furniture kind's buttons, in catalogue order.
class PageFurniture : public engine::Component {
public:
    std::function<ItemFurniture*(engine::SceneObject* parent)> itemPrefab;
    engine::GridLayoutGroup* gridLayoutGroup = nullptr;
    std::vector<ItemFurniture*> items;
    TypeFurniture typeSkin = TypeFurniture::bed;

    int RowCounts() const;
    int ItemCounts() const;
    void SetItems(const std::vector<DataShops::DataItem>& records);
    void SetType(TypeFurniture kind);
    void UpdateUI();
    void Setup();
};

}  // namespace Pelican::Shop
