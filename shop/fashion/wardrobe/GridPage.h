#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "shop/fashion/wardrobe/DataShops.h"

namespace engine {
class GridLayoutGroup;
}  // namespace engine

namespace Pelican::Shop {

// A page of a wardrobe shop's buttons in a grid: as many whole rows as fit in the page's height.
class GridPage : public engine::Component {
public:
    engine::GridLayoutGroup* gridLayoutGroup = nullptr;

    // The whole rows that fit; 0 when one row does not.
    int RowCounts() const;
    int ItemCounts() const;
    void Setup();

protected:
    // Makes a button for each record under the page's grid, named by its place, and lists the page's buttons.
    template <typename TItem>
    std::vector<TItem*> MakeItems(const std::function<TItem*(engine::SceneObject* parent)>& prefab,
                                  const std::vector<DataShops::DataItem>& records) {
        engine::SceneObject* parent = GridObject();
        for (size_t i = 0; i < records.size() && prefab; ++i) {
            TItem* item = prefab(parent);
            if (!item) continue;
            item->gameObject()->setName(std::string("Item ").append(std::to_string(i)));
            item->SetData(records[i]);
        }
        return gameObject()->template GetComponentsInChildren<TItem>(true);
    }

private:
    engine::SceneObject* GridObject() const;
};

}  // namespace Pelican::Shop
