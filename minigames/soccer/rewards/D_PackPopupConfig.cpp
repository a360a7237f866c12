/*
 * Finds the pack tied to a displayed level, and builds the default table once.
 */
#include "minigames/soccer/rewards/D_PackPopupConfig.h"

namespace Pelican::VintorSoccer {

// Only dictInfo decides, so levelToPopup must be kept in step with it. With the defaults level 3
// fills info, while level 4 returns false and leaves it untouched.
bool D_PackPopupConfig::IsPopUp(int level, PackPopupInfo& info) const {
    auto it = dictInfo.find(level);
    if (it == dictInfo.end()) return false;
    info = it->second;
    return true;
}

const D_PackPopupConfig& D_PackPopupConfig::Default() {
    static const D_PackPopupConfig data = [] {
        D_PackPopupConfig d;
        d.levelToPopup = {3, 6};
        d.dictInfo[3].idPack = IdPack::PACK_STAMP_2;
        d.dictInfo[6].idPack = IdPack::NO_ADS_FOREVER;
        return d;
    }();
    return data;
}

}  // namespace Pelican::VintorSoccer
