#include "minigames/brainrot_voice/doremi/UIChooseModeDoReMi.h"

#include "minigames/brainrot_voice/doremi/DoReMiManager.h"

namespace TobiRK::Minigame::DoReMi {

void UIChooseModeDoReMi::StartSinging() {
    if (isModeKaraoke) return;  // no karaoke run in the 2D scene
    if (DoReMiManager* gm = DoReMiManager::Ins.get()) gm->InitVoice();
}

}  // namespace TobiRK::Minigame::DoReMi
