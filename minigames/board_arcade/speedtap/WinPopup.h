#pragma once

#include "engine/scene/Object.h"
#include "minigames/board_arcade/speedtap/BasePopup.h"

namespace engine {
class Button;
}

namespace SpeedTap::SamoLD {

// Speed tap's own win popup: the same game again, the next block-skin set, or the start menu. No flow opens
// it; a win ends on the shared win screen.
class WinPopup : public BasePopup {
public:
    engine::Ref<engine::Button> tryAgainButton;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Button> homeButton;

    void Start() override;
};

}  // namespace SpeedTap::SamoLD
