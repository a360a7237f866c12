#pragma once

#include "engine/scene/Object.h"
#include "minigames/board_arcade/speedtap/BasePopup.h"

namespace engine {
class Button;
}

namespace SpeedTap::SamoLD {

// Speed tap's own lose popup: the game again or the start menu. No flow opens it; a loss ends on the
// shared lose screen.
class LosePopup : public BasePopup {
public:
    engine::Ref<engine::Button> tryAgainButton;
    engine::Ref<engine::Button> homeButton;

    void Start() override;
};

}  // namespace SpeedTap::SamoLD
