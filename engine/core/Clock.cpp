/*
 * Supplies UTC and local time from the system clock or from a held value. Local time is UTC plus a
 * stored offset in both modes. Setting or advancing the time switches to the held value, and
 * UseSystemTime switches back.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {

// Reads one instant as local and as UTC fields and subtracts: 14:00 against 12:00 gives 120. The
// result is stored, so a later daylight saving change shows only after UseSystemTime runs again.
int SystemOffsetMinutes() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    std::tm utc{};
    localtime_r(&now, &local);
    gmtime_r(&now, &utc);
    DateTime l(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
               local.tm_sec);
    DateTime u(utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return static_cast<int>((l - u).milliseconds / 60000);
}

}  // namespace

Clock::Clock() {
    UseSystemTime();
}

void Clock::UseSystemTime() {
    virtual_ = false;
    offsetMinutes_ = SystemOffsetMinutes();
}

DateTime Clock::UtcNow() const {
    if (virtual_) return utc_;
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                  std::chrono::system_clock::now().time_since_epoch())
                  .count();
    return DateTime::FromUnixMilliseconds(ms);
}

DateTime Clock::Now() const {
    return UtcNow().AddMinutes(offsetMinutes_);
}

void Clock::SetUtcNow(DateTime utc) {
    virtual_ = true;
    utc_ = utc;
    carry_ = 0.0;
}

void Clock::SetNow(DateTime local) {
    SetUtcNow(local.AddMinutes(-offsetMinutes_));
}

void Clock::Advance(double seconds) {
    if (!virtual_) SetUtcNow(UtcNow());
    Tick(seconds);
}

void Clock::Tick(double unscaledSeconds) {
    if (!virtual_) return;
    // Carries the fraction of a millisecond between frames: two ticks of 16.6 ms add 16 and then
    // 17, leaving about 0.2.
    carry_ += unscaledSeconds * 1000.0;
    auto whole = static_cast<int64_t>(carry_);
    carry_ -= static_cast<double>(whole);
    utc_ = utc_.AddMilliseconds(whole);
}

}  // namespace engine
