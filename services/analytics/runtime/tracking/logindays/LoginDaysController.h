#pragma once

#include <optional>

#include "engine/core/DateTime.h"

namespace Corvid::Analytics::Runtime::Tracking::LoginDays {

// The number of UTC calendar days on which the app asked for it ("days_playing"), with the day it last
// rose ("last_played_date", "yyyy-MM-dd").
class LoginDaysController {
public:
    static constexpr const char* DAYS_PLAYING_KEY = "days_playing";
    static constexpr const char* LAST_PLAYED_KEY = "last_played_date";

    // Brings the count up to date for `nowUtc` and returns it: one more when at least a whole day has
    // passed since the stored date (the first call makes it 1).
    int GetDaysPLaying(engine::DateTime nowUtc);

    // The stored last-played date at midnight; nullopt when missing or unreadable.
    static std::optional<engine::DateTime> CacheDateUtc();
    static void SetCacheDateUtc(engine::DateTime date);
    static int DaysPlaying();
    static void SetDaysPlaying(int days);
};

}  // namespace Corvid::Analytics::Runtime::Tracking::LoginDays
