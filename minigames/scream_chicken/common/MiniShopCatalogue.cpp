/*
 * Holds the shop's fixed data in function-local statics, built on the first call and kept until
 * the program ends, so callers may hold on to the references.
 */
#include "minigames/scream_chicken/common/MiniShopCatalogue.h"

namespace Quillo::Minigame::HoriEndless {

const std::map<TypeSpecialItem, InfoSpecialItem>& SpecialItemIcons() {
    using I = TypeSpecialItem;
    static const std::map<TypeSpecialItem, InfoSpecialItem> icons = {{I::PUMPKIN, {"SC_Pumpkin"}},
                                                                     {I::WINTER, {"SC_Snowflake"}},
                                                                     {I::STAMPS, {"star"}},
                                                                     {I::VIDEO, {"video"}}};
    return icons;
}

const D_MiniShop& MiniShopCatalogue() {
    using S = TypeSkin;
    using I = TypeSpecialItem;
    static const D_MiniShop shop = [] {
        D_MiniShop d;
        // The order here is the order in the carousel. The number is a price in the given item and
        // matters only for kinds paid from stock, so BUNDLE, EXPIRED and LIVE_OPS entries carry 0.
        d.arrItems = {{S::ORIGINAL, I::STAMPS, 0}, {S::ZOOMBIE, I::PUMPKIN, 3}, {S::CAT, I::BUNDLE, 0},
                      {S::WOODMAN, I::EXPIRED, 0}, {S::PENGUIN, I::WINTER, 4},  {S::TAVEN, I::LIVE_OPS, 0},
                      {S::DUCK, I::STAMPS, 2},     {S::OWL, I::VIDEO, 1}};
        d.dictInfoSpecialItem = SpecialItemIcons();
        return d;
    }();
    return shop;
}

}  // namespace Quillo::Minigame::HoriEndless
