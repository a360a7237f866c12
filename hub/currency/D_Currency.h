#pragma once

#include <map>

#include "core/LevelName.h"

namespace Quillo::Minigame::LobbyDecoration {

// One minigame's star reward: a fixed amount, or an amount that grows with the player level.
struct InfoMinigame {
    bool isStarLevelBased = false;
    int starEachLevel = 0;
};

// The star reward table by minigame.
struct D_Currency {
    std::map<LEVEL_NAME, InfoMinigame> dictInfo;
};

}  // namespace Quillo::Minigame::LobbyDecoration
