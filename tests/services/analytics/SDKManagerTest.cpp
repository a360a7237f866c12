/*
 * Calls the level-reporting facade and reads the resulting events back from the simulated backend.
 * Starting a level sets off its timers, while a win or a loss sends an event that carries the
 * label and a duration or a reason; labels are sent in lower case. The same facade runs an
 * experience timer that ticks once per minute of play and stores the total. The facade is created
 * after the game service has started, so that its events have somewhere to go.
 */
#include "core/TypeLevelName.h"
#include "core/data/PlayerLevelDataManager.h"
#include "engine/core/Engine.h"
#include "services/analytics/ReasonLoseName.h"
#include "services/analytics/SDKManager.h"
#include "tests/services/analytics/AnalyticsServicesFixture.h"

namespace analyticstest {
namespace {

using Pelican::SDKManager;

// Reads a number whether it was logged as an integer or a double. A missing or textual parameter
// gives -1, which makes the comparison fail instead of crashing the test.
double NumberOf(const engine::sdk::AnalyticsParameter* p) {
    if (!p) return -1.0;
    if (const auto* i = std::get_if<int64_t>(&p->value)) return static_cast<double>(*i);
    if (const auto* d = std::get_if<double>(&p->value)) return *d;
    return -1.0;
}

std::string TextOf(const engine::sdk::AnalyticsParameter* p) {
    const auto* s = p ? std::get_if<std::string>(&p->value) : nullptr;
    return s ? *s : "<none>";
}

class SDKManagerTest : public AnalyticsServicesTest {
protected:
    // Starts the game service before the component is added, then runs one frame so the component
    // can start. Later calls reuse it, so time passes here on the first call only.
    SDKManager& Facade() {
        if (!facade_) {
            StartGameService();
            facade_ = E().CreateObject("SDKManager")->AddComponent<SDKManager>();
            RunFrames(1);
        }
        return *facade_;
    }
    // Looks at the latest event of that name. Null stands for a missing event as well as a missing
    // parameter, and the two readers above accept it.
    const engine::sdk::AnalyticsParameter* Param(const std::string& event, const std::string& name) {
        const auto* e = LastBackendEvent(event);
        return e ? Find(e->parameters, name) : nullptr;
    }
    SDKManager* facade_ = nullptr;
};

TEST_F(SDKManagerTest, LevelEventsCarryLabelFavouriteAndPlayTimerDuration) {
    SDKManager& sdk = Facade();
    sdk.StartLevelEvent(3, "LVL_LUDO");
    ASSERT_EQ(CountBackend("corvid_level_start"), 1);
    EXPECT_EQ(TextOf(Param("corvid_level_start", "mode_play")), "lvl_ludo");
    EXPECT_EQ(NumberOf(Param("corvid_level_start", "level")), 3);
    EXPECT_EQ(NumberOf(Param("corvid_level_start", "option_1")), 0);

    RunSeconds(2.0);
    sdk.WinLevelEvent(3, "LVL_LUDO");
    RunSeconds(1.0);
    sdk.WinLevelEvent(3, "LVL_LUDO");  // the timer stopped at the first win
    ASSERT_EQ(CountBackend("corvid_level_win"), 2);
    // The whole list is walked because Param would show the second win alone.
    const auto& events = Backend().Events();
    std::vector<double> durations;
    for (const auto& e : events)
        if (e.name == "corvid_level_win") durations.push_back(NumberOf(Find(e.parameters, "time_play")));
    EXPECT_NEAR(durations[0], 2.0, 0.05);
    // Exact equality is intended: a timer still running would give about 3 s for the second win.
    EXPECT_EQ(durations[0], durations[1]);

    sdk.StartLevelEvent(1, "LVL_LUDO");
    sdk.LoseLevelEvent(1, "LVL_LUDO", REASON_LOSE::LOSE_TO_BOT);
    EXPECT_EQ(TextOf(Param("corvid_level_lose", "reason")), "lose_to_bot");
}

TEST_F(SDKManagerTest, QuitAddsItsSecondArgumentAndThemesAddOption2) {
    SDKManager& sdk = Facade();
    struct Case {
        std::function<void()> call;
        double level;
    };
    // The calls are stored and run one by one in the loop, so each event is the latest when it is
    // checked. The first overload adds its arguments, 4 + 1 = 5; the others send the level as
    // given. The themed call must stay last, because its option_2 is read after the loop.
    std::vector<Case> cases = {
        {[&] { sdk.QuitLevelEvent(4, 1); }, 5},
        {[&] { sdk.QuitLevelEvent(5, "LVL_LUDO"); }, 5},
        {[&] { sdk.LogQuitAWithTheme(2, "LVL_LUDO", "Ocean"); }, 2},
    };
    for (const Case& c : cases) {
        c.call();
        EXPECT_EQ(NumberOf(Param("corvid_level_lose", "level")), c.level);
        EXPECT_EQ(TextOf(Param("corvid_level_lose", "reason")), "quit");
    }
    EXPECT_EQ(TextOf(Param("corvid_level_lose", "option_2")), "ocean");
    sdk.LogStartWithTheme(1, "LVL_LUDO", "Forest");
    EXPECT_EQ(TextOf(Param("corvid_level_start", "option_2")), "forest");
}

TEST_F(SDKManagerTest, NoRunningMinigameUsesTheSafeLabel) {
    SDKManager& sdk = Facade();
    // No minigame runs in this scene, so the overloads without a label fall back to "none".
    sdk.StartLevelEvent(1, true);
    sdk.LoseLevelEvent(1, REASON_LOSE::TIME_OUT);
    EXPECT_EQ(TextOf(Param("corvid_level_start", "mode_play")), "none");
    EXPECT_EQ(TextOf(Param("corvid_level_lose", "reason")), "time_out");
}

TEST_F(SDKManagerTest, PausedGameCountsNeitherDurationNorExperience) {
    SDKManager& sdk = Facade();
    sdk.StartLevelEvent(1, false);
    RunSeconds(1.0);
    E().time().timeScale = 0.0f;
    // Sixty seconds would be enough for an experience tick if paused time counted; both timers
    // must still show the one second played.
    RunSeconds(60.0);
    E().time().timeScale = 1.0f;
    EXPECT_NEAR(sdk.TimePlay, 1.0, 0.05);
    EXPECT_NEAR(sdk.playTimer, 1.0, 0.05);
    sdk.WinLevelEvent(1);
    EXPECT_NEAR(NumberOf(Param("corvid_level_win", "time_play")), 1.0, 0.05);
}

TEST_F(SDKManagerTest, ExperienceTickRestartsAndEndsWithThePlayTimer) {
    SDKManager& sdk = Facade();
    sdk.StartLevelEvent(1, false);
    RunSeconds(0.5);
    // A second start while the first level is running must replace the old routine, not add
    // another one beside it.
    sdk.StartLevelEvent(1, false);
    EXPECT_LT(sdk.playTimer, 0.02f);  // restarted: at most the new routine's first step
    EXPECT_TRUE(sdk.IsExpTickRunning());
    RunSeconds(59.0);
    EXPECT_GT(sdk.playTimer, 58.5f);  // no tick before a whole minute of play
    // 59 s and 2 s make 61 s since the restart, so the timer has passed 60 and holds about one
    // second.
    RunSeconds(2.0);
    EXPECT_LT(sdk.playTimer, 2.0f);  // the tick came at 60 s and started over
    // A theme start leaves the experience timer alone; a plain start resets it.
    float before = sdk.playTimer;
    sdk.LogStartWithTheme(1, "LVL_LUDO", "x");
    EXPECT_EQ(sdk.playTimer, before);
    sdk.WinLevelEvent(1);
    // The routine needs a few frames to notice that the play timer has stopped.
    RunFrames(3);
    EXPECT_FALSE(sdk.IsExpTickRunning());
}

TEST_F(SDKManagerTest, AddExpStoresTheTotalAndReportsTheShownLevel) {
    // Stored before the facade exists, because the component takes its starting total from here;
    // 250 plus the 30 added below gives 280.
    Quillo::Minigame::UserLevel::PlayerLevelDataManager::SetTotalExp(250.0f);
    Quillo::Minigame::UserLevel::PlayerLevelDataManager::SetLevel(2);
    SDKManager& sdk = Facade();
    ASSERT_EQ(sdk.CurrentExp, 250.0f);
    sdk.AddExp(30);
    EXPECT_EQ(Quillo::Minigame::UserLevel::PlayerLevelDataManager::GetTotalExp(), 280.0f);
    EXPECT_EQ(E().prefs().GetInt("level_reach", 1), 3);
    // The level is stored as an integer but goes to the backend as text.
    EXPECT_EQ(Backend().UserProperties().at("level_reach"), "3");
}

TEST(LevelLabels, EveryMinigameHasItsNameAndEveryReasonItsLabel) {
    const auto& labels = TypeLevelName::Labels();
    // Pins the number of labels, so adding a minigame means updating this line.
    EXPECT_EQ(labels.size(), 44u);
    EXPECT_EQ(labels.at(LEVEL_NAME::LVL_SAVE_DOGE), "LVL_SAVE_DOGE");
    EXPECT_EQ(labels.at(LEVEL_NAME::LVL_SOCCER_WC), "LVL_SOCCER_WC");
    // NONE is not in the table; Label supplies its text separately, so iterating over the table
    // does not meet it.
    EXPECT_EQ(labels.count(LEVEL_NAME::NONE), 0u);
    EXPECT_EQ(TypeLevelName::Label(LEVEL_NAME::NONE), "NONE");
    std::vector<std::pair<REASON_LOSE, std::string>> reasons = {
        {REASON_LOSE::TIME_OUT, "time_out"},       {REASON_LOSE::STUCK_LEVEL, "stuck_level"},
        {REASON_LOSE::LOSE_TO_BOT, "lose_to_bot"}, {REASON_LOSE::QUIT_GAME, "quit"},
        {REASON_LOSE::RESTART, "restart"},
    };
    // These texts go out as the reason of a lost level. They are not simply the enum names in
    // lower case: QUIT_GAME is sent as "quit".
    for (const auto& [reason, label] : reasons) EXPECT_EQ(ReasonLoseName::Label(reason), label);
}

}  // namespace
}  // namespace analyticstest
