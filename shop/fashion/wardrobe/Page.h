#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "shop/fashion/wardrobe/DataShops.h"

namespace engine {
class GridLayoutGroup;
class RectTransform;
class SceneObject;
}  // namespace engine

namespace Pelican::Shop {

class Item;

// The clothes buttons of one slot in a grid. Buttons are kept and reused when the slot is filled again;
// those beyond the list stay hidden, and the frame's height follows the visible ones.
class Page : public engine::Component {
public:
    // Makes one clothes button under the page.
    std::function<Item*(engine::SceneObject* parent)> itemPrefab;
    std::vector<Item*> items;
    engine::GridLayoutGroup* grid = nullptr;
    engine::RectTransform* target = nullptr;
    bool includePadding = true;
    float extraTopBottom = 0.0f;
    bool onlyGrow = false;
    TypeSkinFashion typeSkin = TypeSkinFashion::top;

    void SetItems(const std::vector<DataShops::DataItem>& records);
    void SetType(TypeSkinFashion slot);
    void UpdateUI();
    Item* GetItem(int index);
    void RefreshHeight(int itemCount);
    // Puts the shown buttons in the wardrobe's owned-first order by sibling position (the worn item, the
    // other owned ones newest first, then the rest); the buttons' list keeps its catalogue order.
    void SortSibling();
};

}  // namespace Pelican::Shop
