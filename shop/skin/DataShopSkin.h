#pragma once

#include <map>
#include <vector>

#include "core/SharedEnums.h"

namespace Pelican {

// How a locked core skin can be unlocked (flags).
enum class TypeUnlockSkin : int { NONE = 0, SPIN = 2, COIN = 4, VIDEO = 8 };
inline TypeUnlockSkin operator|(TypeUnlockSkin a, TypeUnlockSkin b) {
    return static_cast<TypeUnlockSkin>(static_cast<int>(a) | static_cast<int>(b));
}
inline bool HasFlag(TypeUnlockSkin set, TypeUnlockSkin flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

// One skin of the core skin catalogue.
struct DataShop {
    int idSkin = 0;
    TypeUnlockSkin typeUnlock = TypeUnlockSkin::NONE;
    int numberVideoUnlock = 0;
    int numberCoinUnlock = 0;
    int levelUnlock = 0;
    bool isColorAlterable = false;
};

// The core skin catalogue by equipment slot, read by the core skin shop and the soccer minigame.
class DataShopSkin {
public:
    std::map<TypeEquipment, std::vector<DataShop>> dataShop;

    // The slot's list; a slot the catalogue lacks logs an error and answers an empty list.
    const std::vector<DataShop>& GetDataShop(TypeEquipment type) const;

    // The app's catalogue: hair styles and balls.
    static const DataShopSkin& Default();
};

}  // namespace Pelican
