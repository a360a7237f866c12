/*
 * Shows that the preference writes made inside one save step survive a kill together or not at
 * all. The first test repeats a purchase and ends the game after each write in turn, then restarts
 * and looks for a half-finished state. The second covers the plain cases.
 */
#include <gtest/gtest.h>

#include "core/data/SaveStep.h"
#include "engine/storage/PreferenceStore.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/KillAtEveryWrite.h"

namespace {

class SaveStepTest : public testsupport::EngineTest {};

TEST_F(SaveStepTest, APurchaseKilledAtAnyWriteKeepsBothTheSpendAndWhatItBoughtOrNeither) {
    testsupport::KillTrial trial;
    trial.closeGame = [this] {
        engine_.reset();
        testsupport::ResetDataFolder(dataFolder());
    };
    trial.start = [this] {
        RestartEngine();
        // Each trial begins with 30 stars and nothing owned, so 20 spent leaves 10 and no other
        // balance is valid.
        E().prefs().SetInt("_STAR_AMOUNT", 30);
    };
    trial.act = [this] {
        return Pelican::SaveStep::Run("test purchase", [this] {
            E().prefs().SetInt("_STAR_AMOUNT", E().prefs().GetInt("_STAR_AMOUNT") - 20);
            E().prefs().SetInt("TotalStampSpend", 20);
            E().prefs().SetInt("Owned_3", 1);
        });
    };
    int bought = 0;
    trial.check = [&](int killedAfter) {
        // The second restart reads what the first one left, so a recovery that changes its answer
        // later would be noticed.
        for (int restart = 0; restart < 2; ++restart) {
            RestartEngine();
            const int stars = E().prefs().GetInt("_STAR_AMOUNT");
            const bool owned = E().prefs().GetInt("Owned_3") == 1;
            EXPECT_EQ(stars, owned ? 10 : 30);
            EXPECT_EQ(E().prefs().GetInt("TotalStampSpend"), owned ? 20 : 0);
            if (killedAfter == 0) {
                EXPECT_TRUE(owned);
            }
            // Only the first restart counts, otherwise each successful purchase would be counted
            // twice.
            bought += owned && restart == 0;
        }
    };
    EXPECT_EQ(testsupport::KillAtEveryWrite(trial), 4);  // three values and their commit
    EXPECT_EQ(bought, 2);                                // killed after the commit, and unkilled
}

TEST_F(SaveStepTest, ChangesAreSeenAtOnceAndAnEmptyStepIsFine) {
    EXPECT_TRUE(Pelican::SaveStep::Run("win", [this] { E().prefs().SetInt("TicTacToe_Level", 2); }));
    EXPECT_EQ(E().prefs().GetInt("TicTacToe_Level"), 2);
    // An empty action is accepted and reported as a success.
    EXPECT_TRUE(Pelican::SaveStep::Run(E().prefs(), "nothing", {}));
    RestartEngine();
    EXPECT_EQ(E().prefs().GetInt("TicTacToe_Level"), 2);
}

}  // namespace
