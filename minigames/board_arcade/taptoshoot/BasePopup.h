#pragma once

#include "minigames/board_arcade/common/ScenePopup.h"

namespace TapToShoot::SamoLD {

// A popup of tap-to-shoot's own; while one is shown no shot is fired.
class BasePopup : public BoardArcade::ScenePopup {
protected:
    void BlockInput(bool blocked) override;
};

}  // namespace TapToShoot::SamoLD
