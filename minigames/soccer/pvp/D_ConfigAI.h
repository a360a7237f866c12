/*
 * Plain tuning values with defaults for the computer footballer; both rate lists rise over six
 * entries, the second starting at 40, where the first ends.
 */
#pragma once

#include <array>

// The computer footballer's decision settings.
struct D_ConfigAI {
    float Health = 100.0f;
    int level0 = 5, level1 = 10, level2 = 20, level3 = 30, level4 = 40, level5 = 50;
    std::array<int, 6> listRateToLockTarget{10, 20, 25, 30, 35, 40};
    std::array<int, 6> listRateToLockTargetAfterShotOnTarget{40, 50, 60, 70, 80, 90};
    float minMissDistance = 2.0f, maxMissDistance = 4.0f;
    float minAngle = 20.0f, maxAngle = 65.0f;
};
