#pragma once

#include "minigames/board_arcade/drawstickman/PopupBase.h"

namespace DrawStickMan::SamoLD {

// The rope puzzle's own win panel: the next level's template, or a retry of the level on screen.
class WinPopup : public PopupBase {
public:
    void OnNextLevelButton();
    void OnTryAgainButton();
};

}  // namespace DrawStickMan::SamoLD
