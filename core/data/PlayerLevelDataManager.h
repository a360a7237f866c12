#pragma once

namespace Quillo::Minigame::UserLevel {

// The saved player level (0-based), the experience inside it, the lifetime experience and the received
// level rewards, as static accessors over the preference store.
class PlayerLevelDataManager {
public:
    // What a saved experience may hold: a level's worth (one full bar) inside the level, and a lifetime
    // total far beyond any play; a value outside (an edited or damaged file) is clamped when read.
    static constexpr float kMaxCurrentExp = 100.0f;
    static constexpr float kMaxTotalExp = 1.0e9f;
    static int GetLevel();
    static void SetLevel(int level);
    static float GetCurrentExp();
    static void SetCurrentExp(float exp);
    static float GetTotalExp();
    static void SetTotalExp(float exp);
    static bool IsRewardReceived(int level);
    static void SetRewardReceived(int level);
};

}  // namespace Quillo::Minigame::UserLevel
