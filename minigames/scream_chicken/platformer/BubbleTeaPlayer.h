#pragma once

#include "engine/scene/Component.h"

namespace Quillo::Minigame::HoriEndless {

// Marks the character shown in the control chooser's skin preview; it has no behaviour of its own.
class BubbleTeaPlayer : public engine::Component {};

}  // namespace Quillo::Minigame::HoriEndless
