#include "minigames/board_arcade/onet/puzzle/LevelData.h"

namespace OnetPuzzle::SamoLD {

const std::vector<LevelData>& AuthoredLevels() {
    static const std::vector<LevelData> levels = {
        {3.27f, 4, 4, 60.0f},     // 4 tiles
        {3.75f, 4, 5, 60.0f},     // 6 tiles
        {4.62f, 4, 6, 75.0f},     // 8 tiles
        {4.62f, 5, 6, 80.0f},     // 12 tiles
        {5.04f, 6, 6, 90.0f},     // 16 tiles
        {5.49f, 6, 7, 100.0f},    // 20 tiles
        {6.36f, 6, 8, 110.0f},    // 24 tiles
        {6.36f, 7, 8, 120.0f},    // 30 tiles
        {6.82f, 8, 8, 130.0f},    // 36 tiles
        {8.10f, 7, 10, 140.0f},   // 40 tiles
        {7.23f, 8, 9, 150.0f},    // 42 tiles
        {8.10f, 8, 10, 160.0f},   // 48 tiles
        {8.10f, 9, 10, 170.0f},   // 56 tiles
        {8.97f, 8, 11, 180.0f},   // 54 tiles
        {9.83f, 8, 12, 190.0f},   // 60 tiles
        {9.83f, 9, 12, 200.0f},   // 70 tiles
        {10.70f, 8, 13, 210.0f},  // 66 tiles
        {9.83f, 10, 12, 220.0f},  // 80 tiles
        {11.57f, 9, 14, 230.0f},  // 84 tiles
        {11.57f, 10, 14, 240.0f}  // 96 tiles, the largest board
    };
    return levels;
}

}  // namespace OnetPuzzle::SamoLD
