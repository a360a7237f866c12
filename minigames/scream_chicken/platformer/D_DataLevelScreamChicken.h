#pragma once

#include <map>
#include <string>
#include <vector>

#include "minigames/scream_chicken/common/SC_TypeLevel.h"

namespace Quillo::Minigame::HoriEndless {

// The level maps of each control mode as direct references (their template paths), beside the mode lists
// that load them one at a time. The level flow holds it without reading it.
class D_DataLevelScreamChicken {
public:
    std::map<SC_TypeLevel, std::vector<std::string>> dictLevels;

    // The maps of a mode; none (logged) for a mode without a list.
    const std::vector<std::string>& GetMaps(SC_TypeLevel typeLevel) const;
};

}  // namespace Quillo::Minigame::HoriEndless
