#pragma once

#include "minigames/brainrot_voice/doremi_kit/DoReMiModeChooser.h"

// The mode chooser of the 3D runner: each mode starts its own run.
class UIChooseModeDoReMi3D : public TobiRK::Minigame::DoReMi::DoReMiModeChooser {
protected:
    void StartTapHold() override;
    void StartSinging() override;
};
