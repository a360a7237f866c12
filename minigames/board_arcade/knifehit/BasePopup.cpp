/*
 * Passes a popup's input block on to this game's manager through the shared board-arcade helper.
 */
#include "minigames/board_arcade/knifehit/BasePopup.h"

#include "minigames/board_arcade/knifehit/GameManager.h"

namespace KnifeHit::SamoLD {

void BasePopup::BlockInput(bool blocked) {
    BoardArcade::BlockManagerInput<GameManager>(blocked);
}

}  // namespace KnifeHit::SamoLD
