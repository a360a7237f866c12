#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/data/TypeSkin.h"

namespace Quillo::Minigame::HoriEndless {

// One chicken skin as the catalogue holds it: its name in the skeleton and its icon.
struct RawSkinInfo {
    std::string skinName;
    std::string skinIcon;
};

// The chicken skin catalogue: every skin's record, and the skins that random gifts may give.
struct D_SkinInfoScreamChicken {
    std::map<TypeSkin, RawSkinInfo> dictSkinInfo;
    std::vector<TypeSkin> arrAvailableToRandomSkin;

    const std::vector<TypeSkin>& GetListRandomSkins() const { return arrAvailableToRandomSkin; }
    std::string IconOf(TypeSkin skin) const {
        auto it = dictSkinInfo.find(skin);
        return it == dictSkinInfo.end() ? std::string() : it->second.skinIcon;
    }
};

}  // namespace Quillo::Minigame::HoriEndless
