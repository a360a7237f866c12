#pragma once

#include "minigames/board_arcade/flappydunk/PopupBase.h"

namespace FlappyDunk::SamoLD {

// The game's win panel; it shows and hides as every panel does.
class WinPopup : public PopupBase {};

}  // namespace FlappyDunk::SamoLD
