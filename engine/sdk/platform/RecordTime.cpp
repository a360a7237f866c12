/*
 * Formats the clock's time through a cache: Now compares the second and the day with those of its
 * last call, then returns, patches or rebuilds the text. The returned reference is to that cache,
 * so a later call can change what it shows.
 */
#include "engine/sdk/platform/RecordTime.h"

namespace engine::sdk {
namespace {

constexpr int64_t kMsPerDay = 86400000;

// Rounds down for a negative a too, given a positive b: -1 by 1000 gives -1, where plain division
// gives 0.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - (a % b < 0 ? 1 : 0);
}

void PutTwoDigits(char* at, int64_t value) {
    at[0] = static_cast<char>('0' + value / 10);
    at[1] = static_cast<char>('0' + value % 10);
}

}  // namespace

const std::string& RecordTime::Now() {
    DateTime now = clock_.UtcNow();
    int64_t ms = now.TotalMilliseconds();
    int64_t second = FloorDiv(ms, 1000);
    if (formatted_ && second == second_) return text_;
    int64_t day = FloorDiv(ms, kMsPerDay);
    if (!formatted_ || day != day_ || text_.size() < 8) {
        text_ = now.ToString();
    } else {
        // Same day: only the "HH:MM:SS" at the end changes.
        int64_t secondOfDay = second - day * (kMsPerDay / 1000);
        char* end = text_.data() + text_.size();
        PutTwoDigits(end - 8, secondOfDay / 3600);
        PutTwoDigits(end - 5, secondOfDay / 60 % 60);
        PutTwoDigits(end - 2, secondOfDay % 60);
    }
    second_ = second;
    day_ = day;
    formatted_ = true;
    return text_;
}

}  // namespace engine::sdk
