#pragma once

#include <functional>
#include <map>

#include "engine/scene/Component.h"
#include "shop/fashion/FashionTypes.h"

namespace engine {
class SceneObject;
}

namespace Pelican::Shop {

class TabFurnitureToggle;

// The furniture-kind tabs; exactly the chosen kind's tab is on.
class TabFurnitureManager : public engine::Component {
public:
    TabFurnitureToggle* currentTab = nullptr;
    std::function<TabFurnitureToggle*(engine::SceneObject* parent)> prefabTab;
    std::map<TypeFurniture, TabFurnitureToggle*> tabs;

    void ChangeTabContent(TypeFurniture kind);
    // Adds a tab, named "Tab_(kind)", for every kind that has none.
    void AutoSetup();
};

}  // namespace Pelican::Shop
