/*
 * Declares a furniture tab whose page is made by a supplied factory when the records arrive.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "shop/fashion/wardrobe/DataShops.h"

namespace engine {
class SceneObject;
}

namespace Pelican::Shop {

class PageFurniture;

// The furniture of one kind: one page with every record.
class ContentFurniture : public engine::Component {
public:
    TypeFurniture typeSkin = TypeFurniture::bed;
    // Must be set before SetData, which otherwise returns without a page.
    std::function<PageFurniture*(engine::SceneObject* parent)> pagePrefab;
    // Null until SetData succeeds, so the other methods test it.
    PageFurniture* firstPage = nullptr;

    void SetType(TypeFurniture kind);
    void Show(bool isShow);
    void SetData(const std::vector<DataShops::DataItem>* records);
    void UpdateUI();
};

}  // namespace Pelican::Shop
