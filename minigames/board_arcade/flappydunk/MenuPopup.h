#pragma once

#include "minigames/board_arcade/flappydunk/PopupBase.h"

namespace FlappyDunk::SamoLD {

// The game's menu panel; it shows and hides as every panel does.
class MenuPopup : public PopupBase {};

}  // namespace FlappyDunk::SamoLD
