#pragma once

#include <string>
#include <vector>

namespace SpeedTap::SamoLD {

// One step of a game: its background, its block sprites (one per block-skin set) and its cumulative
// score target.
struct GameDifficulty {
    std::string BG_Difficulty;
    std::vector<std::string> blockSkins;
    int scoreTarget = 10;
};

}  // namespace SpeedTap::SamoLD
