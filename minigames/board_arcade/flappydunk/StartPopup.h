#pragma once

#include "minigames/board_arcade/flappydunk/PopupBase.h"

namespace FlappyDunk::SamoLD {

// The panel before the first flight: its control closes it and starts the run.
class StartPopup : public PopupBase {
public:
    void OnStartButton();
};

}  // namespace FlappyDunk::SamoLD
