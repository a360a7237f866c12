/*
 * Checks the rival's aiming and booster choice as plain calculations, without a scene. Exact cases
 * pin down the launch speed and the accuracy tiers, while random choices are repeated many times
 * and their frequencies compared with the expected rates. Fixed seeds make those runs repeatable,
 * and the tolerances leave room for normal scatter.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Random.h"
#include "minigames/soccer/pvp/Pvp_EnemyDecision.h"

namespace {

using namespace Pelican::VintorSoccer;

constexpr float kGravity = 9.81f;

TEST(PvpEnemyDecisionTest, LaunchSpeedFollowsTheBallisticFormulaCappedAtTwenty) {
    struct Case {
        float distance, dy, angle, expected;
    };
    // On level ground at 45 degrees the speed is sqrt(9.81 * 10) = 9.905. A distance of 200 would
    // need about 44, so the cap applies. In the other two cases the target lies above or on the
    // line of fire (10 up over 10 at 45 degrees), which no finite speed reaches, and the result is
    // again 20.
    for (Case c : {Case{10.0f, 0.0f, 45.0f, 9.905f}, Case{std::sqrt(61.0f), 5.0f, 20.0f, 20.0f},
                   Case{200.0f, 0.0f, 45.0f, 20.0f}, Case{10.0f, 10.0f, 45.0f, 20.0f}}) {
        EXPECT_NEAR(Pvp_EnemyDecision::LaunchVelocity(c.distance, c.dy, c.angle, kGravity), c.expected,
                    0.001f)
            << c.distance << " " << c.dy << " " << c.angle;
    }
    // The distance is the 3D one: depth counts too.
    Pvp_EnemyDecision d;
    // sqrt(36 + 64) = 10 gives the same speed as the first case. Without the depth, a distance of
    // 6 would give about 7.67.
    d.SetTargetWithPos({0, 0, 0}, {6, 0, 8}, 45.0f, kGravity);
    EXPECT_NEAR(d.currentVelocity, 9.905f, 0.001f);
}

TEST(PvpEnemyDecisionTest, AccuracyTierFollowsTheWinBounds) {
    Pvp_EnemyDecision d;
    // Most pairs sit on either side of a bound, such as 5 and 6 or 10 and 11. A negative count
    // gets the same tier as 41 wins.
    for (auto [wins, tier] : {std::pair{0, 0},
                              {5, 0},
                              {6, 1},
                              {10, 1},
                              {11, 2},
                              {20, 2},
                              {21, 3},
                              {31, 4},
                              {40, 4},
                              {41, 5},
                              {-1, 5}}) {
        d.numberOfWins = wins;
        EXPECT_EQ(d.AccuracyTier(), tier) << wins;
    }
}

TEST(PvpEnemyDecisionTest, OnTargetRateRisesAfterTheFirstOnTargetDecision) {
    // A rate of 10 lets 11 draws of 0..99 through; 40 lets 41.
    engine::Random random(99);
    constexpr int kTrials = 40000;
    int before = 0, after = 0;
    for (int i = 0; i < kTrials; ++i) {
        // A new decision for each trial keeps shotOnTargetCount at its starting value, so no trial
        // is affected by an earlier hit.
        Pvp_EnemyDecision fresh;
        before += fresh.IsShotOnTarget(random) ? 1 : 0;
        Pvp_EnemyDecision seasoned;
        seasoned.shotOnTargetCount = 1;
        after += seasoned.IsShotOnTarget(random) ? 1 : 0;
    }
    // Over 40000 trials the standard deviation is about 0.0016 here and 0.0025 below, so both
    // tolerances are roughly six deviations wide.
    EXPECT_NEAR(before / static_cast<double>(kTrials), 0.11, 0.01);
    EXPECT_NEAR(after / static_cast<double>(kTrials), 0.41, 0.015);
}

TEST(PvpEnemyDecisionTest, AMissLandsTwoToFourUnitsBesideThePlayerOnEitherSide) {
    engine::Random random(3);
    engine::Vector3 player{12.0f, -1.0f, 0.5f};
    int left = 0, right = 0, onTarget = 0;
    Pvp_EnemyDecision d;
    for (int i = 0; i < 2000; ++i) {
        // The decision object is reused, so the count is reset to keep every round at the lower
        // first-shot rate and leave plenty of misses to measure.
        d.shotOnTargetCount = 0;
        d.DecideOnTarget(player, random);
        EXPECT_EQ(d.finalTarget.y, player.y);
        EXPECT_EQ(d.finalTarget.z, player.z);
        // A miss moves the target along x only, which is why y and z are compared exactly and the
        // sign of this offset tells the side.
        float off = d.finalTarget.x - player.x;
        if (d.isOnTarget) {
            EXPECT_EQ(off, 0.0f);
            ++onTarget;
            continue;
        }
        EXPECT_GE(std::abs(off), 2.0f);
        EXPECT_LE(std::abs(off), 4.0f);
        (off > 0 ? right : left)++;
    }
    EXPECT_GT(onTarget, 0);
    EXPECT_NEAR(right / static_cast<double>(left + right), 0.5, 0.05);
}

TEST(PvpEnemyDecisionTest, KickPointsAtTheTargetSideWithinTheAngleRange) {
    engine::Random random(5);
    for (float playerX : {-10.0f, 10.0f}) {
        for (int i = 0; i < 200; ++i) {
            Pvp_EnemyDecision d;
            d.CalculateShootInfo({0, 0, 0}, {playerX, 0, 0}, kGravity, random);
            EXPECT_EQ(d.direction.x < 0.0f, playerX < 0.0f);
            // Taking the absolute x folds shots to the left onto the right, so a direction of (-1,
            // 1) measures 45 degrees and not 135.
            float angle = std::atan2(d.direction.y, std::abs(d.direction.x)) * 180.0f / 3.14159265f;
            // The range is 20 to 65 degrees; the extra 0.01 absorbs float rounding on the way
            // through the direction and back.
            EXPECT_GE(angle, 19.99f);
            EXPECT_LE(angle, 65.01f);
            EXPECT_GT(d.currentVelocity, 0.0f);
            EXPECT_LE(d.currentVelocity, 20.0f);
        }
    }
}

TEST(PvpEnemyDecisionTest, BoosterChanceGrowsWithWinsAndNeverWhileOneIsActive) {
    engine::Random random(11);
    struct Case {
        int wins;
        bool active;
        double chance;
    };
    constexpr int kTrials = 40000;
    // The chance stops growing: 6 and 50 wins both give 0.30. The last case repeats 50 wins with a
    // booster active and expects none.
    for (Case c : {Case{0, false, 0.0}, Case{2, false, 0.10}, Case{6, false, 0.30}, Case{50, false, 0.30},
                   Case{50, true, 0.0}}) {
        int used = 0, shrink = 0;
        for (int i = 0; i < kTrials; ++i) {
            // Preset to the value a refusal must not leave behind, so the check below fails if the
            // call returns false without writing GROW_SIZE.
            TypePvpEnemyBooster type = TypePvpEnemyBooster::SHRINK_GOAL;
            bool on = Pvp_EnemyDecision::IsUsingBooster(c.wins, c.active, random, type);
            if (!on) {
                EXPECT_EQ(type, TypePvpEnemyBooster::GROW_SIZE);
            }
            used += on ? 1 : 0;
            shrink += on && type == TypePvpEnemyBooster::SHRINK_GOAL ? 1 : 0;
        }
        EXPECT_NEAR(used / static_cast<double>(kTrials), c.chance, 0.01) << c.wins;
        // The cases with zero chance have no uses, and the share of SHRINK_GOAL would divide by
        // zero.
        if (used > 0) {
            EXPECT_NEAR(shrink / static_cast<double>(used), 0.30, 0.03) << c.wins;
        }
    }
}

}  // namespace
