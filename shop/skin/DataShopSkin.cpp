/*
 * Builds the built-in skin catalogue and answers lookups in it by equipment slot. Default() fills
 * one shared table on its first call and hands out the same read-only object afterwards, with
 * lists for the Hair and Ball slots.
 */
#include "shop/skin/DataShopSkin.h"

#include <string>

#include "engine/core/Log.h"

namespace Pelican {

const std::vector<DataShop>& DataShopSkin::GetDataShop(TypeEquipment type) const {
    // Static because the function returns a reference, which has to stay valid after the call.
    static const std::vector<DataShop> empty;
    auto it = dataShop.find(type);
    if (it != dataShop.end()) return it->second;
    engine::Log::Error("Value of type " + std::string(ToString(type)) +
                       " has not been assigned to DataShopSkin");
    return empty;
}

const DataShopSkin& DataShopSkin::Default() {
    static const DataShopSkin data = [] {
        DataShopSkin d;
        // Skin 0 of each slot is free; then gold, videos, or either.
        auto list = [](int count) {
            std::vector<DataShop> out;
            // The id picks the unlock rule through i % 3. Ids 1, 4 and 7 cost 100, 400 and 700
            // gold; ids 2 and 5 take 3 videos; ids 3 and 6 carry both flags, at 450 and 900 gold
            // or 3 videos.
            for (int i = 0; i < count; ++i) {
                DataShop s;
                s.idSkin = i;
                s.isColorAlterable = i % 2 == 0;
                if (i == 0) {
                    s.typeUnlock = TypeUnlockSkin::NONE;
                } else if (i % 3 == 1) {
                    s.typeUnlock = TypeUnlockSkin::COIN;
                    s.numberCoinUnlock = 100 * i;
                } else if (i % 3 == 2) {
                    s.typeUnlock = TypeUnlockSkin::VIDEO;
                    s.numberVideoUnlock = 1 + i % 3;
                } else {
                    s.typeUnlock = TypeUnlockSkin::COIN | TypeUnlockSkin::VIDEO;
                    s.numberCoinUnlock = 150 * i;
                    s.numberVideoUnlock = 3;
                }
                out.push_back(s);
            }
            return out;
        };
        d.dataShop[TypeEquipment::Hair] = list(8);
        d.dataShop[TypeEquipment::Ball] = list(7);
        return d;
    }();
    return data;
}

}  // namespace Pelican
