#include "core/utilities/Helper.h"

#include "core/data/PlayerDataManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace Pelican::Utilities {

bool Helper::IsPermissionShowAOA = true;

std::optional<double> Helper::DaysSince(const std::string& storedText, const char* key) {
    auto stamp = engine::DateTime::TryParse(storedText);
    if (!stamp) {
        engine::Log::Warning(std::string("The time under ") + key + " cannot be read ('" + storedText +
                             "'); it is treated as absent.");
        return std::nullopt;
    }
    auto now = engine::Engine::Current()->clock().Now();
    return (now - stamp->Date()).TotalDays();
}

bool Helper::CheckLoginD3() {
    auto& prefs = engine::Engine::Current()->prefs();
    if (prefs.GetInt("FiredEventLoginD3", 0) == 1) return false;
    std::string text = prefs.GetString("TimeLoginFireEvent", "");
    std::optional<double> days = text.empty() ? std::nullopt : DaysSince(text, "TimeLoginFireEvent");
    if (!days) {
        prefs.SetString("TimeLoginFireEvent", PlayerDataManager::NowText());
        return false;
    }
    if (*days >= 3.0 && *days < 4.0) {
        prefs.SetInt("FiredEventLoginD3", 1);
        return true;
    }
    return false;
}

}  // namespace Pelican::Utilities
