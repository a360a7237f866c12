/*
 * Counts days of use from two stored values, the count and the day it last rose. GetDaysPLaying
 * compares that day with the given time and moves both values on together.
 */
#include "services/analytics/runtime/tracking/logindays/LoginDaysController.h"

#include "engine/storage/PreferenceStore.h"
#include "services/analytics/runtime/RuntimePlatform.h"

namespace Corvid::Analytics::Runtime::Tracking::LoginDays {

std::optional<engine::DateTime> LoginDaysController::CacheDateUtc() {
    engine::PreferenceStore& prefs = RuntimePlatform::Prefs();
    if (!prefs.HasKey(LAST_PLAYED_KEY)) return std::nullopt;
    std::optional<engine::DateTime> date = engine::DateTime::TryParse(prefs.GetString(LAST_PLAYED_KEY, ""));
    if (!date) return std::nullopt;
    // Midnight matters: it makes the difference in GetDaysPLaying reach one day exactly when the
    // calendar day changes.
    return date->Date();
}

void LoginDaysController::SetCacheDateUtc(engine::DateTime date) {
    RuntimePlatform::Prefs().SetString(LAST_PLAYED_KEY, date.ToString().substr(0, 10));
}

int LoginDaysController::DaysPlaying() {
    return RuntimePlatform::Prefs().GetInt(DAYS_PLAYING_KEY, 0);
}

void LoginDaysController::SetDaysPlaying(int days) {
    RuntimePlatform::Prefs().SetInt(DAYS_PLAYING_KEY, days);
}

int LoginDaysController::GetDaysPLaying(engine::DateTime nowUtc) {
    // A missing or unreadable date counts as the smallest date, so the next call adds a day.
    engine::DateTime last = CacheDateUtc().value_or(engine::DateTime());
    // With the 4th stored, 23:59 on the 4th adds nothing and 00:00 on the 5th adds one; so does
    // the 9th, since a gap counts once. A clock set back adds nothing.
    if (nowUtc - last >= engine::TimeSpan::FromDays(1)) {
        SetDaysPlaying(DaysPlaying() + 1);
        SetCacheDateUtc(nowUtc);
    }
    return DaysPlaying();
}

}  // namespace Corvid::Analytics::Runtime::Tracking::LoginDays
