#pragma once

#include <map>

#include "minigames/scream_chicken/common/MiniShop.h"

namespace Quillo::Minigame::HoriEndless {

// The icons of the special items the shops price skins in.
const std::map<TypeSpecialItem, InfoSpecialItem>& SpecialItemIcons();
// The mini shop's catalogue, the carousel the control choosers of the platformer and the bridge game show.
const D_MiniShop& MiniShopCatalogue();

}  // namespace Quillo::Minigame::HoriEndless
