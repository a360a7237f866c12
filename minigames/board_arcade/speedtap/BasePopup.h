#pragma once

#include "minigames/board_arcade/common/ScenePopup.h"

namespace SpeedTap::SamoLD {

// A popup of speed tap's own; while one is shown no tap counts.
class BasePopup : public BoardArcade::ScenePopup {
protected:
    void BlockInput(bool blocked) override;
};

}  // namespace SpeedTap::SamoLD
