#include <gtest/gtest.h>

#include <string>

#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/sdk/platform/RecordTime.h"

namespace engine::sdk {
namespace {

// The text formatted once per second must still follow the clock across seconds, days and a clock set back.
TEST(RecordTimeTest, FollowsTheClockAcrossSecondsAndDays) {
    Clock clock;
    RecordTime time(clock);
    const DateTime start(2026, 1, 31, 23, 59, 58);
    const int64_t steps[] = {0, 999, 1000, 1999, 2000, 2001, 7386000, 86400000, 86399000, -5000, -5000};
    for (int64_t ms : steps) {
        DateTime at = start.AddMilliseconds(ms);
        clock.SetUtcNow(at);
        SCOPED_TRACE(at.ToString());
        EXPECT_EQ(time.Now(), at.ToString());
    }
}

}  // namespace
}  // namespace engine::sdk
