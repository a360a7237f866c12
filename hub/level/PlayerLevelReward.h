#pragma once

#include "engine/scene/Component.h"

namespace Quillo::Minigame::UserLevel {

// Marks the level reward popup's object in the scene; it has no behaviour of its own.
class PlayerLevelReward : public engine::Component {};

}  // namespace Quillo::Minigame::UserLevel
