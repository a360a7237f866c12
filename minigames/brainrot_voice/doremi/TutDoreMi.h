#pragma once

#include "minigames/brainrot_voice/doremi_kit/TutDoreMi3D.h"

namespace TobiRK::Minigame::DoReMi {

// The 2D scene's tutorial panel: the same looping demonstration as the 3D runner's. The 2D runner's own
// flow never opens it.
class TutDoreMi : public TutDoreMi3D {};

}  // namespace TobiRK::Minigame::DoReMi
