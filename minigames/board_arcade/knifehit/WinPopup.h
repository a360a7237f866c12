#pragma once

#include "minigames/board_arcade/knifehit/BasePopup.h"

namespace KnifeHit::SamoLD {

// The knife game's own win popup: shown and hidden like every popup of the game. No flow opens it.
class WinPopup : public BasePopup {};

}  // namespace KnifeHit::SamoLD
