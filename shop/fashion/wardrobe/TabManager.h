#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "shop/fashion/FashionTypes.h"

namespace Pelican::Shop {

class TabButton;

// The row of clothes slot tabs; exactly the chosen slot's tab is on.
class TabManager : public engine::Component {
public:
    std::vector<TabButton*> tabs;

    void ChangeTabContent(TypeSkinFashion slot);
};

}  // namespace Pelican::Shop
