#pragma once

#include <vector>

#include "core/data/D_SkinInfoScreamChicken.h"
#include "core/data/MusicBoxThemeAll.h"
#include "core/utilities/level/DataChooseItem.h"
#include "hub/blindbag/DataBlindBag.h"

// The blind bags' authored data: the reward table and the catalogues its gifts draw from.
namespace HubTables {

const TobiRK::Minigame::BlindBag::DataBlindBag& BlindBag();
const Quillo::Minigame::HoriEndless::D_SkinInfoScreamChicken& ChickenSkins();
const MusicBoxThemeAll& MusicBoxThemes();
const std::vector<DataChooseItem>& BreakCandyItems();

}  // namespace HubTables
