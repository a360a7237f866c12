#pragma once

#include <vector>

namespace KnifeHit::SamoLD {

// One stage of the board: how it spins, how many knives the player throws, and what sits in its slots.
struct LevelData {
    // Clockwise is a negative turn about z.
    bool rotateClockwise = true;
    // Degrees per second.
    float initialSpinSpeed = 180.0f;
    // Speed changes turn toward the reverse direction instead of toward a stop.
    bool isSpinChanging = false;
    // Lengths in seconds of the steady phase and of the change phase; the speed changes only when both are
    // above 0.
    float spinChangeStartDelay = 0.0f;
    float spinChangeDuration = 0.0f;
    // The knives thrown in the stage, all of which must stick.
    int victoryKnifeCount = 5;
    // Slot i holds a knife already stuck, or an apple.
    std::vector<bool> preAttachedKnifeSlots = std::vector<bool>(8, false);
    std::vector<bool> appleSlots = std::vector<bool>(8, false);
};

}  // namespace KnifeHit::SamoLD
