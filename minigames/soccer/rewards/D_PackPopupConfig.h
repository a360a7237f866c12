#pragma once

#include <map>
#include <vector>

#include "services/ads/IdPack.h"

namespace Pelican::VintorSoccer {

// The purchase pack a displayed level offers.
struct PackPopupInfo {
    IdPack idPack = IdPack::NONE;
};

// Which displayed levels offer a pack, and which pack.
struct D_PackPopupConfig {
    std::vector<int> levelToPopup;
    std::map<int, PackPopupInfo> dictInfo;

    // Whether the displayed level offers a pack, and which.
    bool IsPopUp(int level, PackPopupInfo& info) const;

    static const D_PackPopupConfig& Default();
};

}  // namespace Pelican::VintorSoccer
