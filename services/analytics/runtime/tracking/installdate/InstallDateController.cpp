/*
 * Keeps the install date in the preference store and derives the days since install from it.
 * InstallDate returns a valid stored date or else stores today's through SetInstallDate, so a
 * first read has a lasting effect.
 */
#include "services/analytics/runtime/tracking/installdate/InstallDateController.h"

#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "services/analytics/runtime/RuntimePlatform.h"

namespace Corvid::Analytics::Runtime::Tracking::InstallDate {
namespace {

// Exactly "yyyy-MM-dd" with a valid calendar date.
std::optional<engine::DateTime> ParseExact(const std::string& text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    for (size_t i = 0; i < text.size(); ++i) {
        if (i == 4 || i == 7) continue;
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    }
    // The shape is settled by now; 2023-02-30 gets this far, and TryParse decides whether the day
    // exists.
    return engine::DateTime::TryParse(text);
}

}  // namespace

engine::DateTime InstallDateController::InstallDate() {
    engine::PreferenceStore& prefs = RuntimePlatform::Prefs();
    if (prefs.HasKey(InstallDateKey)) {
        std::string stored = prefs.GetString(InstallDateKey, "");
        if (std::optional<engine::DateTime> date = ParseExact(stored)) return *date;
        engine::Log::Warning("Analytics: the stored install date \"" + stored +
                             "\" is not a date; today is used");
    }
    engine::DateTime now = RuntimePlatform::Engine().clock().UtcNow();
    SetInstallDate(now);
    return now;
}

void InstallDateController::SetInstallDate(engine::DateTime date) {
    // Cutting to ten characters drops the time of day and gives the length ParseExact demands.
    RuntimePlatform::Prefs().SetString(InstallDateKey, date.ToString().substr(0, 10));
}

int InstallDateController::GetDaysSinceInstall() {
    // Read before InstallDate, whose own clock reading on a first call may be later; a negative
    // span, also from a future stored date, counts as 0.
    engine::DateTime now = RuntimePlatform::Engine().clock().UtcNow();
    engine::TimeSpan since = now - InstallDate();
    return since.milliseconds > 0 ? since.Days() : 0;
}

}  // namespace Corvid::Analytics::Runtime::Tracking::InstallDate
