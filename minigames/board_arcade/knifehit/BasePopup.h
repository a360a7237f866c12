#pragma once

#include "minigames/board_arcade/common/ScenePopup.h"

namespace KnifeHit::SamoLD {

// A popup of the knife game; while one is open no knife is thrown.
class BasePopup : public BoardArcade::ScenePopup {
protected:
    void BlockInput(bool blocked) override;
};

}  // namespace KnifeHit::SamoLD
