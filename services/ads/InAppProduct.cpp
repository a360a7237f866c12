/*
 * Holds the built-in product list that the purchase controller registers with the store and
 * searches by index.
 */
#include "services/ads/InAppProduct.h"

const std::vector<InAppProduct>& InAppProduct::DefaultList() {
    using Kind = engine::sdk::StoreService::ProductKind;
    // Built once, on the first call. Order matters: a row inserted before index 4 would make
    // PACK_STAMP_1 sell another product.
    static const std::vector<InAppProduct> list = {
        {"No Ads", "minigames.noads", Kind::NonConsumable, ""},
        {"No Ads 7 Days", "minigames.noads.7days", Kind::Consumable, ""},
        {"No Ads 30 Days", "minigames.noads.30days", Kind::Consumable, ""},
        {"No Ads Forever", "minigames.noads.forever", Kind::NonConsumable, ""},
        {"Stamps 100", "minigames.stamps.1", Kind::Consumable, ""},
        {"Stamps 300", "minigames.stamps.2", Kind::Consumable, ""},
        {"Stamps 700", "minigames.stamps.3", Kind::Consumable, ""},
        {"Stamps 1500", "minigames.stamps.4", Kind::Consumable, ""},
        {"Stamps 4000", "minigames.stamps.5", Kind::Consumable, ""},
    };
    return list;
}
