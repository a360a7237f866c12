/*
 * Checks two calculations of the match that need no scene: the text shown for a time or a value,
 * and the velocity of a ball leaving a surface.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "minigames/soccer/pvp/PvpProjectile.h"
#include "minigames/soccer/pvp/PvpScreens.h"

namespace {

using Pelican::VintorSoccer::UiPlayerInfo;
using Pelican::VintorSoccer::UiPvpTimer;

TEST(PvpShowTest, TheClockReadsWholeMinutesAndSecondsAndTheReadOutSaysNoneBeforeAKick) {
    struct Case {
        float seconds;
        const char* shown;
    };
    // The fraction of a second is dropped, not rounded, so 179.99 reads 02:59, and a time below
    // zero stays at 00:00.
    for (const Case& c : {Case{180.0f, "03:00"}, Case{179.99f, "02:59"}, Case{59.9f, "00:59"},
                          Case{0.4f, "00:00"}, Case{-2.0f, "00:00"}, Case{600.0f, "10:00"}})
        EXPECT_EQ(UiPvpTimer::Format(c.seconds), c.shown) << c.seconds;
    EXPECT_EQ(UiPlayerInfo::Value(0, "%"), "NONE");
    EXPECT_EQ(UiPlayerInfo::Value(-3, ""), "NONE");
    EXPECT_EQ(UiPlayerInfo::Value(42, "%"), "42%");
}

TEST(PvpBounceTest, ABounceLeavesAlongTheMirroredPathAtTheBounceSpeedWhateverCameIn) {
    for (float speed : {0.5f, 6.0f, 30.0f}) {
        // Falling at 45 degrees onto a floor whose normal points up.
        engine::Vector2 out = PvpProjectile::Bounce({speed, -speed}, {0, 1}, 20.0f);
        EXPECT_NEAR(out.magnitude(), 20.0f, 1e-3f) << speed;
        // Mirroring (s, -s) about the upward normal gives (s, s), so both parts end near 14.14.
        EXPECT_NEAR(out.x, out.y, 1e-3f) << speed;
        EXPECT_GT(out.y, 0.0f) << speed;
    }
    // Without an incoming direction, or with a negative bounce speed, the result is zero.
    EXPECT_NEAR(PvpProjectile::Bounce({0, 0}, {0, 1}, 20.0f).magnitude(), 0.0f, 1e-6f);
    EXPECT_NEAR(PvpProjectile::Bounce({3, 0}, {-1, 0}, -5.0f).magnitude(), 0.0f, 1e-6f);
}

}  // namespace
