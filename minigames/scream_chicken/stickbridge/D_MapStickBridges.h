#pragma once

#include <map>
#include <vector>

#include "minigames/scream_chicken/common/SC_TypeLevel.h"

namespace Quillo::Minigame::StickBridge {

using HoriEndless::SC_TypeLevel;

// One platform of a level map: its centre x and its width (the top at height 0).
struct PlatformSpec {
    float x = 0.0f;
    float width = 1.5f;
};

// A hand-made level: the platforms from the start (first) to the finish (last).
struct MapTemplate {
    std::vector<PlatformSpec> platforms;
};

// The level maps of each control mode, and the maps repeated past the end of a mode's list.
class D_MapStickBridges {
public:
    std::map<SC_TypeLevel, std::vector<MapTemplate>> dictLevels;
    std::map<SC_TypeLevel, std::vector<MapTemplate>> dictRepeatLevels;

    // The list of a mode (empty when the catalogue has none).
    const std::vector<MapTemplate>& GetMaps(SC_TypeLevel type) const;
    const std::vector<MapTemplate>& GetRepeatMaps(SC_TypeLevel type) const;

    // Six tap and six voice maps, with three repeat maps each.
    static D_MapStickBridges Default();
};

}  // namespace Quillo::Minigame::StickBridge
