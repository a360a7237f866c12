/*
 * Keeps one tab per furniture kind and redraws all of them on a change, which turns the previous
 * one off.
 */
#include "shop/fashion/wardrobe/TabFurnitureManager.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "shop/fashion/wardrobe/DataShops.h"
#include "shop/fashion/wardrobe/TabFurnitureToggle.h"

namespace Pelican::Shop {

void TabFurnitureManager::ChangeTabContent(TypeFurniture kind) {
    for (auto& [key, tab] : tabs)
        if (tab) tab->Show(key == kind);
}

void TabFurnitureManager::AutoSetup() {
    if (!prefabTab) return;
    for (TypeFurniture kind : AllFurnitureKinds()) {
        // Kinds that already have a tab are skipped, so running this again adds just the missing
        // ones, including any the factory failed to make.
        if (tabs.count(kind)) continue;
        TabFurnitureToggle* tab = prefabTab(gameObject());
        if (!tab) continue;
        tab->gameObject()->setName("Tab_(" + std::string(ToString(kind)) + ")");
        tab->typeSkin = kind;
        tabs[kind] = tab;
    }
}

}  // namespace Pelican::Shop
