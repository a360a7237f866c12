/*
 * Checks the PvP match record against a running app: which level template comes next, which events
 * are logged, which counters are saved and which opponent name is drawn. The record is called
 * through static functions, and its results are read from the player data store and the captured
 * log. Restarting the app in mid-test shows what was really saved.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "core/data/PlayerDataManager.h"
#include "core/utilities/Helper.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "minigames/soccer/pvp/Pvp_MatchRecord.h"
#include "tests/support/LogCapture.h"
#include "tests/support/game/MasterSceneFixture.h"

namespace {

using Pelican::VintorSoccer::Pvp_MatchRecord;

// The named match events are written to the log; they reach the analytics backend only when remote config
// switches the old by-name events on.
class PvpMatchRecordTest : public testsupport::MasterSceneTest {
protected:
    // Compares the whole message, so a line that merely contains the event name is not counted.
    size_t EventCount(const std::string& name) const {
        size_t count = 0;
        for (const auto& line : log.Messages(engine::LogLevel::Info)) count += line == name ? 1 : 0;
        return count;
    }
    testsupport::LogCapture log;
};

TEST_F(PvpMatchRecordTest, TemplatesFollowTheMatchesPlayedAndTheCountersSurviveARestart) {
    StartApp();
    engine::Random random(1);
    // The first match uses template 0 even when it is abandoned; the next uses the played count.
    EXPECT_EQ(Pvp_MatchRecord::ChooseLevel(3, random), 0);
    // Choosing again without finishing a match changes nothing, so the answer is still 0.
    EXPECT_EQ(Pvp_MatchRecord::ChooseLevel(3, random), 0);
    Pvp_MatchRecord::StartMatch();
    Pvp_MatchRecord::FinishMatch(LevelResult::Win);
    EXPECT_EQ(Pvp_MatchRecord::ChooseLevel(3, random), 1);
    // These two matches are finished without StartMatch, yet they count as played. That is why the
    // log shows three played but only one started.
    Pvp_MatchRecord::FinishMatch(LevelResult::Failed);
    Pvp_MatchRecord::FinishMatch(LevelResult::Lose);
    // With no templates to choose from the result is -1.
    EXPECT_EQ(Pvp_MatchRecord::ChooseLevel(0, random), -1);

    EXPECT_EQ(EventCount("pvp_started_"), 1u);
    EXPECT_EQ(EventCount("pvp_played_"), 3u);
    EXPECT_EQ(EventCount("pvp_won_"), 1u);

    RestartApp();
    StartApp();
    EXPECT_EQ(Store()->GetNumberOfPlayPvp(), 3);
    EXPECT_EQ(Store()->GetNumberOfWinPvp(), 1);
    EXPECT_FALSE(Store()->GetFirstTimePvp());
    // Three matches played is no valid index among three templates, so the choice is random and
    // only its range can be checked.
    int index = Pvp_MatchRecord::ChooseLevel(3, random);
    EXPECT_GE(index, 0);
    EXPECT_LT(index, 3);
}

TEST_F(PvpMatchRecordTest, TheLastOpponentNameIsNeverDrawn) {
    StartApp();
    const auto& names = Pelican::Utilities::Helper::listEnemyName();
    ASSERT_EQ(names.size(), 58u);
    engine::Random random(4);
    std::set<std::string> drawn;
    // About 52 draws per name make it practically certain that each of the 57 possible names turns
    // up, so the exact size check below is reliable.
    for (int i = 0; i < 3000; ++i) drawn.insert(Pvp_MatchRecord::DrawOpponentName(random));
    EXPECT_EQ(drawn.size(), 57u);
    EXPECT_EQ(drawn.count(names.back()), 0u);
    std::string name = Pvp_MatchRecord::DrawOpponentName(random);
    EXPECT_EQ(Store()->GetPvpEnemyName(), name);
}

}  // namespace
