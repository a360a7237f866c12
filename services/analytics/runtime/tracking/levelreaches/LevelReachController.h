#pragma once

namespace Corvid::Analytics::Runtime::Tracking::LevelReaches {

// The highest level reached ("level_reach", starts at 1, only raised).
class LevelReachController {
public:
    static constexpr const char* LEVEL_REACH_KEY = "level_reach";

    int GetLevelReach() const { return LevelReach(); }
    // Stores `next` when it is above the stored level; answers whether it did.
    bool UpdateLevel(int next);

    static int LevelReach();
    static void SetLevelReach(int level);
};

}  // namespace Corvid::Analytics::Runtime::Tracking::LevelReaches
