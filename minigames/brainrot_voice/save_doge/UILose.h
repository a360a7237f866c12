#pragma once

#include "minigames/brainrot_voice/save_doge/UIWin.h"

namespace TobiRK::SaveDoge {

// The small panel after a loss: its button, too, loads the minigame's scene again.
class UILose : public UIWin {};

}  // namespace TobiRK::SaveDoge
