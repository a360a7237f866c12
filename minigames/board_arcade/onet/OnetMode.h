#pragma once

#include "core/kits/valdek/PoolType.h"

namespace Onet {

// What tells the two tile-matching games apart where they share their board, boosters and screens: the
// saved keys, placements and item ids of the boosters, the pooled templates, and a few rules.
struct OnetMode {
    bool classic = false;
    const char* hintKey = "";
    const char* shuffleKey = "";
    const char* extraTimeKey = "";
    const char* hintVideo = "";
    const char* reshuffleVideo = "";
    const char* addTimeVideo = "";
    const char* hintItem = "";
    const char* reshuffleItem = "";
    const char* addTimeItem = "";
    // Content id prefix of a theme choice record.
    const char* themeContentPrefix = "";
    MiniGame::ValdekJO::PoolType popTile = MiniGame::ValdekJO::PoolType::PopTile;
    MiniGame::ValdekJO::PoolType pathLine = MiniGame::ValdekJO::PoolType::ConnectPathMatch;
    MiniGame::ValdekJO::PoolType star = MiniGame::ValdekJO::PoolType::ConnectStarMatch;

    static const OnetMode& Level();
    static const OnetMode& Classic();
};

}  // namespace Onet
