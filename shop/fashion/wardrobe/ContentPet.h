#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "shop/fashion/wardrobe/DataShops.h"

namespace engine {
class SceneObject;
}

namespace Pelican::Shop {

class PagePet;

// The pets of one kind over as many pages as they need: the equipped pet first, then the other owned ones
// newest first, then the rest in catalogue order.
class ContentPet : public engine::Component {
public:
    TypeSkinPet typeSkin = TypeSkinPet::cat;
    std::function<PagePet*(engine::SceneObject* parent)> pagePrefab;
    // Where the pages go (the content itself when unset).
    engine::SceneObject* pageParent = nullptr;
    std::vector<PagePet*> pages;

    void SetType(TypeSkinPet kind);
    void Show(bool isShow);
    void SetData(const std::vector<DataShops::DataItem>& records);
    void UpdateUI();
    // The records in display order, ownership read from the saved data.
    std::vector<DataShops::DataItem> Sorted(const std::vector<DataShops::DataItem>& records) const;
};

}  // namespace Pelican::Shop
