#pragma once

#include "minigames/board_arcade/drawstickman/PopupBase.h"

namespace DrawStickMan::SamoLD {

// The rope puzzle's own lose panel: a retry of the level on screen.
class LosePopup : public PopupBase {
public:
    void OnTryAgainButton();
};

}  // namespace DrawStickMan::SamoLD
