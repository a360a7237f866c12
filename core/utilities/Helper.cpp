/*
 * Turns numbers, times and prices into display text and measures stored time stamps in calendar
 * days. DaysSince is the base of the day checks: it counts from midnight of the stored day, so
 * CheckNewDay, CheckLoginD3 and GetStoryDayToFireEvent turn over at midnight and not 24 hours
 * after the stamp. Preferences, clock and random numbers come from the current engine, which must
 * exist before they are used.
 */
#include "core/utilities/Helper.h"

#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/data/PlayerDataManager.h"
#include "core/gateways/AnalyticsGateway.h"
#include "core/utilities/TextTables.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace Pelican::Utilities {

RunValue<bool> Helper::IsPausePermission{false};
RunValue<bool> Helper::IsPermissionShowAOA{true};

namespace {

engine::PreferenceStore& Prefs() {
    return engine::Engine::Current()->prefs();
}

std::string TwoDigits(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

// Digits with "," between thousands ("6,000").
std::string WithThousands(long long value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    std::string out;
    int count = 0;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        // Digits are taken from the right, so 6000 first yields 000 and gets its comma before the
        // 6.
        if (count > 0 && count % 3 == 0) out.insert(out.begin(), ',');
        out.insert(out.begin(), *it);
        ++count;
    }
    return value < 0 ? "-" + out : out;
}

// Rounds half to even (the default rounding mode of the floating-point unit).
double RoundEven(double v) {
    int previous = std::fegetround();
    // nearbyint follows the current mode, so the mode is set for this call and then restored; 2.5
    // gives 2 and 3.5 gives 4.
    std::fesetround(FE_TONEAREST);
    double r = std::nearbyint(v);
    std::fesetround(previous);
    return r;
}

// Reads a stored time; an unreadable text is logged, removed and reported as absent.
std::optional<double> StoredDays(const char* key) {
    std::string text = Prefs().GetString(key, "");
    if (text.empty()) return std::nullopt;
    auto days = Helper::DaysSince(text, key);
    if (!days) Prefs().DeleteKey(key);
    return days;
}

}  // namespace

std::string Helper::pathJsonData() {
    return engine::Engine::Current()->data().PathOf("dataLevelFashion.json");
}

const std::vector<std::string>& Helper::listEnemyName() {
    return TextTables::Get().enemyNames;
}

std::string Helper::ShortestNumberText(double number) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, number);
    if (ec != std::errc()) return {};
    return std::string(buf, end);
}

std::string Helper::FormatNumber(double number) {
    // Comes first because comparisons with NaN are false, which would let it fall through to the T
    // unit.
    if (std::isnan(number)) return {};
    // Negative numbers stop here whatever their size and get no suffix: -12345 stays "-12345".
    if (number < 10000.0) return ShortestNumberText(number);
    if (std::isinf(number)) return {};
    double unit;
    const char* suffix;
    if (number < 1e6) {
        unit = 1e3;
        suffix = "K";
    } else if (number < 1e9) {
        unit = 1e6;
        suffix = "M";
    } else if (number < 1e12) {
        unit = 1e9;
        suffix = "B";
    } else {
        unit = 1e12;
        suffix = "T";
    }
    // Exact multiples drop the decimal: 12000 gives "12K", while 12001 goes on to "12.0K".
    if (std::fmod(number, unit) == 0.0) return ShortestNumberText(number / unit) + suffix;
    char buf[64];
    // One decimal, halves away from zero.
    double tenths = std::floor(number / unit * 10.0 + 0.5) / 10.0;
    std::snprintf(buf, sizeof buf, "%.1f", tenths);
    return std::string(buf) + suffix;
}

std::string Helper::FormatTime(int minute, int second, bool isSpaceSpecial) {
    if (isSpaceSpecial) return TwoDigits(minute) + "M " + TwoDigits(second) + "S";
    return TwoDigits(minute) + ":" + TwoDigits(second);
}

int Helper::GetRandomGoldReward() {
    return engine::Engine::Current()->random().Range(100, 250);
}

std::optional<double> Helper::DaysSince(const std::string& storedText, const char* key) {
    auto stamp = engine::DateTime::TryParse(storedText);
    if (!stamp) {
        engine::Log::Warning(std::string("The time under ") + key + " cannot be read ('" + storedText +
                             "'); it is treated as absent.");
        return std::nullopt;
    }
    auto now = engine::Engine::Current()->clock().Now();
    // A stamp of Monday 23:00 read on Tuesday at 01:00 gives 25/24, about 1.04 days, so it counts
    // as a new day after two hours.
    return (now - stamp->Date()).TotalDays();
}

bool Helper::CheckNewDay(const std::string& stringTimeCheck) {
    if (stringTimeCheck.empty()) return true;
    auto days = DaysSince(stringTimeCheck, "a daily check");
    // A stamp in the future, as after the clock is set back, gives less than 1 day and is no new
    // day.
    return !days || *days >= 1.0;
}

bool Helper::CheckLoginD3() {
    auto& prefs = Prefs();
    if (prefs.GetInt("FiredEventLoginD3", 0) == 1) return false;
    std::optional<double> days = StoredDays("TimeLoginFireEvent");
    if (!days) {
        // First start (or an unreadable stamp): today becomes day zero.
        prefs.SetString("TimeLoginFireEvent", PlayerDataManager::NowText());
        return false;
    }
    // Covers one whole calendar day: a first start on Monday matches all of Thursday, and a player
    // who next returns on Friday gets no event.
    if (*days >= 3.0 && *days < 4.0) {
        prefs.SetInt("FiredEventLoginD3", 1);
        return true;
    }
    return false;
}

int Helper::GetDaysPlaying() {
    auto& prefs = Prefs();
    int count = prefs.GetCount(Pelican::PlayerDataManager::DaysPlayingKey, 0);
    std::string last = prefs.GetString(Pelican::PlayerDataManager::LoginTimeKey, "");
    if (CheckNewDay(last)) {
        ++count;
        prefs.SetInt(Pelican::PlayerDataManager::DaysPlayingKey, count);
    }
    // Rewritten on each call, so further calls on the same day measure less than 1 day and leave
    // the count as it is.
    prefs.SetString(Pelican::PlayerDataManager::LoginTimeKey, PlayerDataManager::NowText());
    return count;
}

std::string Helper::GetStoryDayToFireEvent() {
    std::optional<double> days = StoredDays("Time_Story_Updated");
    if (!days) return "0";
    return std::to_string(static_cast<long long>(*days));
}

bool Helper::IsConfigTestMainStream() {
    return AnalyticsGateway::Get().GetBoolValue("config_main_stream_relax_game", true);
}

std::string Helper::GetFakePrice(const engine::sdk::StoreService::ProductMetadata* metadata,
                                 float salePercent) {
    if (!metadata) return "?";
    const std::string& text = metadata->localizedPriceString;
    // The number part runs from the first digit to the last; what lies around it (currency, spacing)
    // stays as the store wrote it.
    size_t first = text.find_first_of("0123456789");
    if (first == std::string::npos) return "?";
    size_t last = text.find_last_of("0123456789");
    if (salePercent >= 100.0f) {
        engine::Log::Warning("A sale of " + ShortestNumberText(salePercent) + " % has no price before it.");
        return "?";
    }
    // At 50 % off, 4.99 becomes 4.99 / 0.5 = 9.98.
    double price = static_cast<float>(metadata->localizedPrice) / ((100.0 - salePercent) / 100.0);
    // Also stops a NaN sale, which passes the check above, and keeps infinite values away from the
    // casts to long long.
    if (!std::isfinite(price)) return "?";
    if (price > 10000.0) {
        // Larger prices get coarser steps with halves to even: 12345 becomes 12000, and in the
        // next branch 1250 becomes 1200, since 12.5 rounds to 12.
        price = RoundEven(RoundEven(price) / 1000.0) * 1000.0;
    } else if (price > 1000.0) {
        price = RoundEven(RoundEven(price) / 100.0) * 100.0;
    } else if (price > 100.0) {
        price = RoundEven(price);
    } else {
        price = RoundEven(price * 100.0) / 100.0;
    }
    // Whole prices lose their decimals: 9.98 gives 998 cents and prints two decimals, 150 gives
    // 15000 and prints "150".
    long long cents = static_cast<long long>(RoundEven(price * 100.0));
    std::string number;
    if (cents % 100 != 0) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.2f", price);
        number = buf;
    } else {
        number = WithThousands(static_cast<long long>(RoundEven(price)));
    }
    return text.substr(0, first) + number + text.substr(last + 1);
}

}  // namespace Pelican::Utilities
