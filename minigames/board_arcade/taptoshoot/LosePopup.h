#pragma once

#include "engine/scene/Object.h"
#include "minigames/board_arcade/taptoshoot/BasePopup.h"

namespace engine {
class Button;
}

namespace TapToShoot::SamoLD {

// Tap-to-shoot's own lose popup: the level again or the start menu. No flow opens it; a loss ends on the
// shared lose screen.
class LosePopup : public BasePopup {
public:
    engine::Ref<engine::Button> tryAgainButton;
    engine::Ref<engine::Button> homeButton;

    void Start() override;
};

}  // namespace TapToShoot::SamoLD
