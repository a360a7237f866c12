#pragma once

#include <string>
#include <vector>

#include "core/LevelName.h"

namespace Pelican {

// One minigame locked behind rewarded videos.
struct VideoLevel {
    LEVEL_NAME levelName = LEVEL_NAME::NONE;
    int numVideo = 0;        // videos to watch
    int numLevelUnlock = 0;  // player level that unlocks it
};

// The hub's editor records: hub order, badges, titles, icons and video locks.
struct DataLevel {
    std::vector<LEVEL_NAME> ListLevelChoose;
    int numAds1 = 0;
    int numAds2 = 0;
    std::vector<std::string> nameGame;    // tile titles by LEVEL_NAME value
    std::vector<std::string> spriteItem;  // tile icon sprite names by LEVEL_NAME value
    std::vector<LEVEL_NAME> ListLevelNew;
    std::vector<LEVEL_NAME> ListLevelHot;
    std::vector<VideoLevel> ListLevelLock;
    std::vector<int> indexLevel;

    const VideoLevel* FindLock(LEVEL_NAME level) const {
        for (const auto& v : ListLevelLock)
            if (v.levelName == level) return &v;
        return nullptr;
    }
};

}  // namespace Pelican
