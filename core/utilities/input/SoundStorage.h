#pragma once

#include "engine/scene/Component.h"

namespace Quillo {

// Base of the per-minigame sound banks of the toilet minigames; the subclasses hold their clips.
class SoundStorage : public engine::Component {};

}  // namespace Quillo
