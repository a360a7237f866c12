/*
 * Plays hundreds of rival turns through DecideEnemyTurn and checks when boosters switch on and
 * off. One decision, one booster manager and one seeded random generator live through all turns of
 * a test, so each turn depends on those before it. The logging boosters write to a common list
 * that shows the order of their effects.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"
#include "minigames/soccer/pvp/PvpBoosters.h"
#include "minigames/soccer/pvp/Pvp_EnemyBoosterManager.h"

namespace {

using namespace Pelican::VintorSoccer;

// A rival booster that only logs its effect: +1 on, -1 off.
class LoggingBooster : public Pvp_EnemyTurnBooster {
public:
    explicit LoggingBooster(std::vector<int>& l) : log(l) {}
    // Nothing of the base is called here, so this override has to clear isActivating itself as
    // well as undo the effect.
    void DeactivateBooster() override {
        isActivating = false;
        Remove();
    }

protected:
    void Apply() override { log.push_back(1); }
    void Remove() override { log.push_back(-1); }

private:
    std::vector<int>& log;
};

TEST(PvpEnemyBoosterTest, ABoosterLastsThreeTurnsAndTheTurnItRunsOutUsesNone) {
    engine::Random random(8);
    Pvp_EnemyDecision decision;
    Pvp_EnemyBoosterManager boosters;
    std::vector<int> log;  // +1 on, -1 off
    LoggingBooster grow(log), shrink(log);
    boosters.arrBooster = {&grow, &shrink};
    // Many wins and many turns: every switch-on is followed by two turns with it on, then a turn without.
    int turnsSinceOn = -1;
    bool sawBooster = false;
    for (int turn = 0; turn < 400; ++turn) {
        // Read before the turn is decided, because the decision itself can switch a booster on or
        // off.
        bool wasActive = boosters.IsActivatingAnyBooster();
        bool on = DecideEnemyTurn(decision, boosters, 50, {5, 0, 0}, {-5, 0, 0}, 9.81f, random);
        if (on) {
            EXPECT_FALSE(wasActive) << turn;
            EXPECT_EQ(turnsSinceOn, -1) << turn;
            turnsSinceOn = 0;
            sawBooster = true;
        } else if (turnsSinceOn >= 0) {
            // The counter is -1 with no booster running and 0 on the turn one goes on. Switched on
            // at turn 10, it is still active after turns 11 and 12 and off after 13, where the
            // counter returns to -1.
            ++turnsSinceOn;
            EXPECT_EQ(boosters.IsActivatingAnyBooster(), turnsSinceOn < 3) << turn;
            if (turnsSinceOn == 3) turnsSinceOn = -1;
        }
    }
    EXPECT_TRUE(sawBooster);
    EXPECT_FALSE(log.empty());
    // Both boosters share the log, so strictly alternating signs also prove that they never
    // overlap.
    for (size_t i = 1; i < log.size(); ++i) EXPECT_NE(log[i], log[i - 1]);
}

TEST(PvpEnemyBoosterTest, NoWinsNoBooster) {
    engine::Random random(2);
    Pvp_EnemyDecision decision;
    Pvp_EnemyBoosterManager boosters;
    std::vector<int> log;
    LoggingBooster grow(log), shrink(log);
    boosters.arrBooster = {&grow, &shrink};
    for (int turn = 0; turn < 300; ++turn)
        EXPECT_FALSE(DecideEnemyTurn(decision, boosters, 0, {5, 0, 0}, {-5, 0, 0}, 9.81f, random));
}

}  // namespace
