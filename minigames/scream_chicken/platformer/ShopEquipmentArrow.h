#pragma once

#include "engine/scene/Component.h"

namespace Quillo::Minigame::HoriEndless {

// Marks the arrow that points at the worn skin in the skin shop; it has no behaviour of its own.
class ShopEquipmentArrow : public engine::Component {};

}  // namespace Quillo::Minigame::HoriEndless
