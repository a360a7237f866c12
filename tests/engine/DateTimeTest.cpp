/*
 * Checks calendar fields, arithmetic and parsing of DateTime, then a virtual clock that is set,
 * ticked and moved by hand, so no result depends on the real time.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"

using engine::DateTime;

TEST(DateTime, CalendarFieldsAndRoundTrip) {
    DateTime d(2024, 2, 29, 23, 59, 58, 250);
    EXPECT_EQ(d.Year(), 2024);
    EXPECT_EQ(d.Month(), 2);
    EXPECT_EQ(d.Day(), 29);
    EXPECT_EQ(d.Hour(), 23);
    EXPECT_EQ(d.Minute(), 59);
    EXPECT_EQ(d.Second(), 58);
    EXPECT_EQ(d.Millisecond(), 250);
    // Days count from Sunday as 0.
    EXPECT_EQ(d.DayOfWeek(), 4);  // Thursday
    // 31 days of January plus 29 of February.
    EXPECT_EQ(d.DayOfYear(), 60);
    // 23:59:58.250 plus 2 s is 00:00:00.250 on 1 March; the text form leaves out the milliseconds.
    DateTime next = d.AddSeconds(2);
    EXPECT_EQ(next.ToString(), "2024-03-01 00:00:00");
    EXPECT_EQ(DateTime::FromUnixMilliseconds(0).ToString(), "1970-01-01 00:00:00");
    EXPECT_EQ(DateTime(1970, 1, 2).ToUnixSeconds(), 86400);
}

TEST(DateTime, ParsesOnlyTheInvariantForm) {
    struct Case {
        const char* text;
        bool ok;
        const char* expected;
    };
    // Missing time parts become zero, while an impossible date or hour is refused, not rolled over
    // to the next day.
    const Case cases[] = {
        {"2026-12-27 14:49:59", true, "2026-12-27 14:49:59"},
        {"2026-12-27T14:49:59.123Z", true, "2026-12-27 14:49:59"},
        {"2026-12-27", true, "2026-12-27 00:00:00"},
        {"2026-12-27 14:49", true, "2026-12-27 14:49:00"},
        {"27/12/2026 14:49:59", false, ""},
        {"12/27/2026 2:49:59 PM", false, ""},
        {"2026-02-30 00:00:00", false, ""},
        {"2026-12-27 24:00:00", false, ""},
        {"", false, ""},
        {"garbage", false, ""},
    };
    for (const Case& c : cases) {
        auto parsed = DateTime::TryParse(c.text);
        EXPECT_EQ(parsed.has_value(), c.ok) << c.text;
        if (parsed && c.ok) {
            EXPECT_EQ(parsed->ToString(), c.expected) << c.text;
        }
    }
}

TEST(Clock, VirtualTimeMovesWithTicksAndByHand) {
    engine::Clock clock;
    // Local time is two hours ahead of UTC, so 23:59:59 local is 21:59:59 UTC.
    clock.SetLocalOffsetMinutes(120);
    clock.SetNow(DateTime(2026, 1, 1, 23, 59, 59));
    EXPECT_EQ(clock.UtcNow().ToString(), "2026-01-01 21:59:59");
    // Sixty fractional ticks must add up to a full second, without rounding loss, to reach
    // midnight.
    for (int i = 0; i < 60; ++i) clock.Tick(1.0 / 60.0);
    EXPECT_EQ(clock.Now().ToString(), "2026-01-02 00:00:00");
    clock.Advance(-86400.0);  // a clock set back a day
    EXPECT_EQ(clock.Today().ToString(), "2026-01-01 00:00:00");
}
