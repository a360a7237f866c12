#pragma once

#include <vector>

namespace OnetPuzzle::SamoLD {

// One level of the level mode: the camera's half-height before its margin of 1, the board size with its
// empty ring, and the seconds on the clock.
struct LevelData {
    float cameraSize = 5.0f;
    int width = 6;
    int height = 6;
    float maxTimeInRound = 60.0f;
};

// The authored levels, in play order; every board has an even number of inner cells.
const std::vector<LevelData>& AuthoredLevels();

}  // namespace OnetPuzzle::SamoLD
