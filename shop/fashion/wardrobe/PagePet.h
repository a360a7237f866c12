#pragma once

#include <functional>
#include <vector>

#include "shop/fashion/wardrobe/DataShops.h"
#include "shop/fashion/wardrobe/GridPage.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace Pelican::Shop {

class ItemPet;

// One page of pet buttons: as many whole rows as fit in the page's height.
class PagePet : public GridPage {
public:
    std::function<ItemPet*(engine::SceneObject* parent)> itemPrefab;
    std::vector<ItemPet*> items;
    TypeSkinPet typeSkin = TypeSkinPet::cat;

    void SetItems(const std::vector<DataShops::DataItem>& records);
    void SetType(TypeSkinPet kind);
    void UpdateUI();
    // Puts the page's buttons in the wardrobe's owned-first order by sibling position.
    void SortSibling();
};

}  // namespace Pelican::Shop
