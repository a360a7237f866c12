#pragma once

#include "engine/scene/Object.h"
#include "minigames/board_arcade/taptoshoot/BasePopup.h"

namespace engine {
class Button;
}

namespace TapToShoot::SamoLD {

// Tap-to-shoot's own win popup: the next level or the start menu. No flow opens it; a win ends on the
// shared win screen.
class WinPopup : public BasePopup {
public:
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Button> homeButton;

    void Start() override;
};

}  // namespace TapToShoot::SamoLD
