#pragma once

#include "engine/scene/Component.h"

namespace Quillo::Minigame2::UserLevel {

// Placeholder component kept in scenes for the immersive ad slot.
class ImmersiveAdsController : public engine::Component {};

}  // namespace Quillo::Minigame2::UserLevel
