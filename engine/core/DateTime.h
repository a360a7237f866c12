#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A span of time in milliseconds.
struct TimeSpan {
    int64_t milliseconds = 0;

    static TimeSpan FromSeconds(double s) { return {static_cast<int64_t>(s * 1000.0)}; }
    static TimeSpan FromMinutes(double m) { return FromSeconds(m * 60.0); }
    static TimeSpan FromHours(double h) { return FromSeconds(h * 3600.0); }
    static TimeSpan FromDays(double d) { return FromSeconds(d * 86400.0); }

    double TotalSeconds() const { return milliseconds / 1000.0; }
    double TotalMinutes() const { return TotalSeconds() / 60.0; }
    double TotalHours() const { return TotalSeconds() / 3600.0; }
    double TotalDays() const { return TotalSeconds() / 86400.0; }
    int Days() const { return static_cast<int>(milliseconds / 86400000); }
    int Hours() const { return static_cast<int>((milliseconds / 3600000) % 24); }
    int Minutes() const { return static_cast<int>((milliseconds / 60000) % 60); }
    int Seconds() const { return static_cast<int>((milliseconds / 1000) % 60); }

    auto operator<=>(const TimeSpan&) const = default;
    TimeSpan operator+(TimeSpan o) const { return {milliseconds + o.milliseconds}; }
    TimeSpan operator-(TimeSpan o) const { return {milliseconds - o.milliseconds}; }
};

// A calendar date and time of day with millisecond precision. It carries no time zone: whether a value is
// local or UTC follows from where it came from (engine::Clock says).
class DateTime {
public:
    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    static DateTime FromUnixMilliseconds(int64_t ms);
    int64_t ToUnixMilliseconds() const;
    int64_t ToUnixSeconds() const { return ToUnixMilliseconds() / 1000; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    // 0 = Sunday ... 6 = Saturday.
    int DayOfWeek() const;
    int DayOfYear() const;
    DateTime Date() const;  // midnight of the same day

    DateTime AddMilliseconds(int64_t ms) const {
        DateTime d;
        d.ms_ = ms_ + ms;
        return d;
    }
    DateTime AddSeconds(double s) const { return AddMilliseconds(static_cast<int64_t>(s * 1000.0)); }
    DateTime AddMinutes(double m) const { return AddSeconds(m * 60.0); }
    DateTime AddHours(double h) const { return AddSeconds(h * 3600.0); }
    DateTime AddDays(double d) const { return AddSeconds(d * 86400.0); }
    DateTime operator+(TimeSpan t) const { return AddMilliseconds(t.milliseconds); }
    DateTime operator-(TimeSpan t) const { return AddMilliseconds(-t.milliseconds); }
    TimeSpan operator-(const DateTime& o) const { return {ms_ - o.ms_}; }
    auto operator<=>(const DateTime&) const = default;

    // The one invariant text form used for every stored date-time: "yyyy-MM-dd HH:mm:ss".
    std::string ToString() const;
    // Accepts the invariant form, with 'T' or ' ' between date and time, an optional ".fff" fraction and an
    // optional trailing 'Z'; a date alone is midnight. Anything else answers nullopt.
    static std::optional<DateTime> TryParse(std::string_view text);

    // Milliseconds since 0001-01-01 00:00:00.
    int64_t TotalMilliseconds() const { return ms_; }

private:
    int64_t ms_ = 0;
};

}  // namespace engine
