/*
 * Looks up a skin by index without ever reading outside the list.
 */
#include "minigames/board_arcade/knifehit/BoardSkin.h"

namespace KnifeHit::SamoLD {

const BoardSkin& BoardSkinData::GetBoardSkin(int index) const {
    // Static, so the returned reference stays valid after the call.
    static const BoardSkin kDefault;
    if (boardSkins.empty()) return kDefault;
    if (index < 0 || index >= static_cast<int>(boardSkins.size())) return boardSkins.front();
    return boardSkins[static_cast<size_t>(index)];
}

}  // namespace KnifeHit::SamoLD
