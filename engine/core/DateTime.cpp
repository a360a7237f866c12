/*
 * Represents a date and time as one count of milliseconds since 0001-01-01 and converts it to and
 * from calendar fields. The constructor packs fields through DaysFromCivil, and the getters unpack
 * them through CivilFromDays. Those two helpers count days from 1970-01-01, so kUnixEpochDays is
 * added or subtracted on the way. No time zone is stored.
 */
#include "engine/core/DateTime.h"

#include <cstdio>

namespace engine {
namespace {

constexpr int64_t kMsPerDay = 86400000;

// Days since 1970-01-01 for a proleptic Gregorian date.
constexpr int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day last; January and February belong to
    // the year before.
    y -= m <= 2;
    // An era is 400 years, or 146097 days, after which the calendar repeats. The adjustment rounds
    // down for negative years.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the March-based year from 0: March 1 gives 0 and January 1 gives 306.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 is the number of days from 0000-03-01 to 1970-01-01. For 1970-01-01 itself, era 4
    // gives 584388 and doe is 135080, so the result is 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// The inverse of DaysFromCivil. For z = 59, era is 4, doe 135139, yoe 370 and doy 0, which gives
// 1970-03-01.
void CivilFromDays(int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days passed so far, so that dividing by 365 gives the year within the
    // era.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February move back to the calendar year that follows their March-based one.
    year = static_cast<int>(y + (month <= 2));
}

constexpr int64_t kUnixEpochDays = -DaysFromCivil(1, 1, 1);  // days from 0001-01-01 to 1970-01-01

// Rounds down where plain division rounds toward zero: -1 ms falls in day -1, not day 0, so the
// time of day stays non-negative.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Reads exactly the given number of digits; pos and out change only on success.
bool ReadInt(std::string_view s, size_t& pos, size_t digits, int& out) {
    if (pos + digits > s.size()) return false;
    int v = 0;
    for (size_t i = 0; i < digits; ++i) {
        char c = s[pos + i];
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    pos += digits;
    out = v;
    return true;
}

bool Expect(std::string_view s, size_t& pos, char c) {
    if (pos >= s.size() || s[pos] != c) return false;
    ++pos;
    return true;
}

// m must be 1 to 12, as it indexes the table.
int DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : days[m - 1];
}

}  // namespace

// Ranges are not checked here. The time fields are simply added up, so hour 24 gives midnight of
// the next day.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    int64_t days =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kUnixEpochDays;
    ms_ = days * kMsPerDay + ((hour * 60LL + minute) * 60LL + second) * 1000LL + millisecond;
}

DateTime DateTime::FromUnixMilliseconds(int64_t ms) {
    DateTime d;
    d.ms_ = kUnixEpochDays * kMsPerDay + ms;
    return d;
}

int64_t DateTime::ToUnixMilliseconds() const {
    return ms_ - kUnixEpochDays * kMsPerDay;
}

int DateTime::Year() const {
    int y, m, d;
    CivilFromDays(FloorDiv(ms_, kMsPerDay) - kUnixEpochDays, y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    CivilFromDays(FloorDiv(ms_, kMsPerDay) - kUnixEpochDays, y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    CivilFromDays(FloorDiv(ms_, kMsPerDay) - kUnixEpochDays, y, m, d);
    return d;
}
int DateTime::Hour() const {
    // Subtracting the floored day leaves the milliseconds since midnight; the minute, second and
    // millisecond getters do the same.
    return static_cast<int>((ms_ - FloorDiv(ms_, kMsPerDay) * kMsPerDay) / 3600000);
}
int DateTime::Minute() const {
    return static_cast<int>((ms_ - FloorDiv(ms_, kMsPerDay) * kMsPerDay) / 60000 % 60);
}
int DateTime::Second() const {
    return static_cast<int>((ms_ - FloorDiv(ms_, kMsPerDay) * kMsPerDay) / 1000 % 60);
}
int DateTime::Millisecond() const {
    return static_cast<int>((ms_ - FloorDiv(ms_, kMsPerDay) * kMsPerDay) % 1000);
}

int DateTime::DayOfWeek() const {
    int64_t days = FloorDiv(ms_, kMsPerDay) - kUnixEpochDays;  // 1970-01-01 was a Thursday
    // Sunday is 0. Day 0 gives 4, a Thursday, and day 3 gives 7 % 7 = 0. Days before 1970 can
    // leave a negative remainder, hence the correction below.
    int64_t w = (days + 4) % 7;
    if (w < 0) w += 7;
    return static_cast<int>(w);
}

int DateTime::DayOfYear() const {
    int y = Year();
    // January 1 is day 1.
    return static_cast<int>((Date() - DateTime(y, 1, 1)).milliseconds / kMsPerDay) + 1;
}

DateTime DateTime::Date() const {
    DateTime d;
    d.ms_ = FloorDiv(ms_, kMsPerDay) * kMsPerDay;
    return d;
}

std::string DateTime::ToString() const {
    char buf[32];
    // Milliseconds are left out, so parsing this text back loses them.
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", Year(), Month(), Day(), Hour(), Minute(),
                  Second());
    return buf;
}

// Takes a date alone or a date and time split by T or a space, with surrounding blanks ignored.
// Seconds, a fraction and a final Z are optional.
std::optional<DateTime> DateTime::TryParse(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    size_t pos = 0;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0, ms = 0;
    // Widths are fixed, so 2024-1-5 is refused.
    if (!ReadInt(s, pos, 4, y) || !Expect(s, pos, '-') || !ReadInt(s, pos, 2, mo) || !Expect(s, pos, '-') ||
        !ReadInt(s, pos, 2, d))
        return std::nullopt;
    if (pos < s.size()) {
        if (s[pos] != 'T' && s[pos] != ' ') return std::nullopt;
        ++pos;
        if (!ReadInt(s, pos, 2, h) || !Expect(s, pos, ':') || !ReadInt(s, pos, 2, mi)) return std::nullopt;
        if (pos < s.size() && s[pos] == ':') {
            ++pos;
            if (!ReadInt(s, pos, 2, sec)) return std::nullopt;
        }
        if (pos < s.size() && s[pos] == '.') {
            ++pos;
            int scale = 100;
            size_t start = pos;
            while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
                // The first three digits count and the rest add 0 once scale reaches 0: .25 gives
                // 200 + 50 = 250, and .1239 gives 123.
                ms += (s[pos] - '0') * scale;
                scale /= 10;
                ++pos;
            }
            if (pos == start) return std::nullopt;
        }
        // The Z is skipped and shifts nothing; the fields are kept as written.
        if (pos < s.size() && s[pos] == 'Z') ++pos;
        if (pos != s.size()) return std::nullopt;
    }
    // The month is tested before DaysInMonth uses it as an index; a day such as February 30 is
    // refused here.
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo) || h > 23 || mi > 59 || sec > 59)
        return std::nullopt;
    return DateTime(y, mo, d, h, mi, sec, ms);
}

}  // namespace engine
