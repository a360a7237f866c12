/*
 * Turns the chosen slot's tab on and the other listed tabs off; entries must not be null.
 */
#include "shop/fashion/wardrobe/TabManager.h"

#include "shop/fashion/wardrobe/TabButton.h"

namespace Pelican::Shop {

void TabManager::ChangeTabContent(TypeSkinFashion slot) {
    for (TabButton* tab : tabs) tab->Show(tab->typeSkin == slot);
}

}  // namespace Pelican::Shop
