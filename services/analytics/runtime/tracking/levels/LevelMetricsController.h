#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Saturate.h"

namespace Corvid::Analytics::Runtime::Tracking::Levels {

// Running totals of levels, items, sessions and purchases, kept in the preference store, from which the
// hub derives six of its user properties. The level totals count only reports of the game mode "main".
class LevelMetricsController {
public:
    static constexpr const char* MainTotalStart = "main_total_start";
    static constexpr const char* MainTotalWin = "main_total_win";
    static constexpr const char* MainTotalLevelSeconds = "main_total_level_seconds";
    static constexpr const char* MainTotalItems = "main_total_items";
    static constexpr const char* MainTotalSessions = "main_total_sessions";
    static constexpr const char* MainTotalSessionSeconds = "main_total_session_seconds";
    static constexpr const char* TOTAL_IAP_VALUE = "total_iap_value";

    static constexpr const char* WIN_RATE = "win_rate";
    static constexpr const char* AVG_SECONDS_PER_LEVEL = "avg_seconds_per_level";
    static constexpr const char* ITEM_USAGE_RATIO = "item_usage_ratio";
    static constexpr const char* AVG_SESSION_LENGTH = "avg_session_length";
    static constexpr const char* SESSIONS_PER_DAY = "sessions_per_day";

    // Ratios; each is 0 when its divisor is 0.
    float GetWinRate() const;
    float GetAverageLevelDuration() const;
    float GetItemUsageRatio() const;
    float GetAverageSessionLength() const;
    float GetSessionPerDay(int days) const;

    void IncreaseSessionDuration(engine::TimeSpan span);
    // Saved counters may hold anything: they stop at the end of their range.
    void IncreaseStart(int amount) { SetTotalStart(engine::AddSaturated(TotalStart(), amount)); }
    void IncreaseWin(int amount) { SetTotalWin(engine::AddSaturated(TotalWin(), amount)); }
    void IncreaseItemUse(int amount) { SetTotalItems(engine::AddSaturated(TotalItems(), amount)); }
    void IncreaseSession(int amount) { SetTotalSessions(engine::AddSaturated(TotalSessions(), amount)); }
    void IncreaseLevelDuration(float seconds) { SetTotalLevelSeconds(TotalLevelSeconds() + seconds); }
    void IncreaseIAP(float usd) { SetTotalIAP(TotalIAP() + usd); }

    static int TotalStart();
    static void SetTotalStart(int value);
    static int TotalWin();
    static void SetTotalWin(int value);
    static float TotalLevelSeconds();
    static void SetTotalLevelSeconds(float value);
    static int TotalItems();
    static void SetTotalItems(int value);
    static int TotalSessions();
    static void SetTotalSessions(int value);
    static float TotalSessionSeconds();
    static void SetTotalSessionSeconds(float value);
    static float TotalIAP();
    static void SetTotalIAP(float value);
};

}  // namespace Corvid::Analytics::Runtime::Tracking::Levels
