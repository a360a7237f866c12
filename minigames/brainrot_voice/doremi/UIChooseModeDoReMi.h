#pragma once

#include "minigames/brainrot_voice/doremi_kit/DoReMiModeChooser.h"

namespace TobiRK::Minigame::DoReMi {

// The 2D scene's mode chooser: voice starts the 2D runner once the microphone is allowed; the 2D scene has
// no tap-hold or karaoke run, so those buttons only close the chooser (karaoke after its video lock and the
// microphone). The runner's own flow never opens it.
class UIChooseModeDoReMi : public DoReMiModeChooser {
public:
    UIChooseModeDoReMi() { isVideoKaraoke = false; }

protected:
    void StartSinging() override;
};

}  // namespace TobiRK::Minigame::DoReMi
