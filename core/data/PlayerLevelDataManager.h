#pragma once

namespace Quillo::Minigame::UserLevel {

// The saved player level (0-based), the experience inside it, the lifetime experience and the received
// level rewards, as static accessors over the preference store.
class PlayerLevelDataManager {
public:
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
