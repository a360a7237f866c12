/*
 * Swaps the dot's sprite by state, keeping the current one if the replacement is unset.
 */
#include "shop/skin/PageIndicator.h"

#include "engine/ui/Image.h"

namespace Pelican::UI::Shop {

void PageIndicator::Setup(bool isActiveTab) {
    if (imgIcon && listSprTab[isActiveTab ? 0 : 1]) imgIcon->setSprite(listSprTab[isActiveTab ? 0 : 1]);
}

}  // namespace Pelican::UI::Shop
