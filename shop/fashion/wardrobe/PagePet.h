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

class ItemPet;

// One page of pet buttons: as many whole rows as fit in the page's height.
class PagePet : public engine::Component {
public:
    std::function<ItemPet*(engine::SceneObject* parent)> itemPrefab;
    engine::GridLayoutGroup* gridLayoutGroup = nullptr;
    std::vector<ItemPet*> items;
    TypeSkinPet typeSkin = TypeSkinPet::cat;

    // The whole rows that fit; 0 when one row does not.
    int rowCounts() const;
    int ItemCounts() const;
    void SetItems(const std::vector<DataShops::DataItem>& records);
    void SetType(TypeSkinPet kind);
    void UpdateUI();
    void Setup();
    // Puts the page's buttons in the wardrobe's owned-first order by sibling position.
    void SortSibling();
};

}  // namespace Pelican::Shop
