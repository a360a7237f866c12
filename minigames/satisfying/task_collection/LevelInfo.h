#pragma once

#include <string>
#include <vector>

#include "core/data/TypeUnlock.h"

namespace Quillo::Moravind {

// One level of the task collection. Its id is its index in the level list, written in decimal.
struct LevelInfo {
    std::string levelId;
    float levelBaseTime = 120.0f;
    std::string levelName;
    std::string sceneRef;  // the level scene's key in the scene table
    std::string icon;
    std::vector<std::string> tut;     // hint pictures
    std::vector<int> indexSpriteTut;  // task-index thresholds choosing the hint picture
    float scaleTut = 1.0f;
    bool isLock = false;
    ::Minigame::Prediction::TypeUnlock typeUnlock = ::Minigame::Prediction::TypeUnlock::Video;
    int ticketCost = 0;
};

// The level list in play order.
struct D_LevelInfo {
    std::vector<LevelInfo> arrAllLevels;
};

}  // namespace Quillo::Moravind
