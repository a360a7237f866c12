/*
 * Tests three pieces of PvP match logic that need no scene: the state machine, the choice of a
 * level index and the score keeping. For the state machine, recording states append each callback
 * to one log held by the machine, so the order of calls can be compared as a whole. The other two
 * are checked with small case tables, plus repeated draws for the random part of the level choice.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "minigames/soccer/pvp/PvpLevelChooser.h"
#include "minigames/soccer/pvp/Pvp_Secretary.h"
#include "minigames/soccer/pvp/StateManager.h"

namespace {

using namespace Pelican::VintorSoccer;

enum class Stage { A, B, C };

class RecordingState : public Quillo::BaseState<Stage> {
public:
    RecordingState(Stage key, std::vector<std::string>& log, std::string name)
        : BaseState(key), log_(log), name_(std::move(name)) {}
    // Runs after the enter line is logged, so whatever the hook triggers appears later in the log
    // than this state's own entry.
    std::function<void()> onEnter;
    void OnEnter() override {
        log_.push_back(name_ + ".enter");
        if (onEnter) onEnter();
    }
    void OnExit() override { log_.push_back(name_ + ".exit"); }
    void OnUpdate() override { log_.push_back(name_ + ".update"); }
    void OnLateUpdate() override { log_.push_back(name_ + ".late"); }
    void OnFixedUpdate() override { log_.push_back(name_ + ".fixed"); }
    // Naming its own key means the state never asks for a change, so the transitions in these
    // tests are the explicit ones.
    Stage GetNextState() override { return StateKey; }

private:
    std::vector<std::string>& log_;
    std::string name_;
};

struct Machine : Quillo::StateManager<Stage> {
    // The states keep a reference to this list, which is destroyed before the base class's States,
    // so a state must not write to it from its destructor.
    std::vector<std::string> log;
    // States takes ownership; the returned pointer is only borrowed. Adding the same key again
    // would destroy the earlier state and leave its pointer dangling.
    RecordingState* Add(Stage key, const std::string& name) {
        auto state = std::make_unique<RecordingState>(key, log, name);
        RecordingState* raw = state.get();
        States[key] = std::move(state);
        return raw;
    }
};

TEST(PvpStateMachineTest, RunsOnlyWhileFunctioningAndTransitionsExplicitly) {
    Machine m;
    m.Add(Stage::A, "a");
    RecordingState* b = m.Add(Stage::B, "b");
    m.Add(Stage::C, "c");
    // Starting enters the first state even though IsFunctioning is not set yet; only the update
    // calls are held back.
    m.StartWith(Stage::A);
    m.Update();
    m.LateUpdate();
    EXPECT_EQ(m.log, (std::vector<std::string>{"a.enter"}));  // not functioning yet

    m.IsFunctioning = true;
    m.Update();
    m.LateUpdate();
    m.FixedUpdate();
    // Entering B asks for C at once: the nested transition leaves B again inside the first one.
    b->onEnter = [&m] { m.TransitionToState(Stage::C); };
    // The machine must already treat B as current when it calls B's OnEnter. Otherwise the nested
    // transition would exit A a second time instead of logging b.exit.
    m.TransitionToState(Stage::B);
    EXPECT_EQ(m.log, (std::vector<std::string>{"a.enter", "a.update", "a.late", "a.fixed", "a.exit",
                                               "b.enter", "b.exit", "c.enter"}));
    // The outer transition finishes after the nested one, and must neither put B back as current
    // nor leave the transition flag set.
    EXPECT_EQ(m.CurrentState()->StateKey, Stage::C);
    EXPECT_FALSE(m.IsTransitioningState);
}

TEST(PvpStateMachineTest, UnknownKeyIsAnError) {
    Machine m;
    m.Add(Stage::A, "a");
    m.StartWith(Stage::A);
    EXPECT_THROW(m.TransitionToState(Stage::B), std::out_of_range);
}

TEST(PvpLevelChoiceTest, FirstMatchThenMatchesPlayedThenUniform) {
    engine::Random random(7);
    struct Case {
        bool first;
        int played, count, expected;
    };
    // The first-match flag wins over the played count, so 5 played still gives 0. Otherwise the
    // played count is the index while it is below the number of levels. With no levels the result
    // is -1, first match or not.
    for (Case c : {Case{true, 0, 3, 0}, Case{true, 5, 3, 0}, Case{false, 1, 3, 1}, Case{false, 2, 3, 2},
                   Case{false, 0, 3, 0}, Case{true, 0, 0, -1}, Case{false, 4, 0, -1}}) {
        EXPECT_EQ(ChoosePvpLevelIndex(c.first, c.played, c.count, random), c.expected)
            << c.first << " " << c.played << " " << c.count;
    }
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) {
        // The played count runs from 3 to 202, so it is never a valid index for three levels and
        // each call has to draw. Missing one of three values in 200 even draws is practically
        // impossible.
        int index = ChoosePvpLevelIndex(false, 3 + i, 3, random);
        ASSERT_GE(index, 0);
        ASSERT_LT(index, 3);
        drawn.insert(index);
    }
    EXPECT_EQ(drawn.size(), 3u);
}

TEST(PvpSecretaryTest, ScoresDecideTheResultAndADrawIsFailed) {
    struct Case {
        int player, enemy;
        LevelResult expected;
    };
    for (Case c : {Case{2, 1, LevelResult::Win}, Case{1, 1, LevelResult::Failed},
                   Case{0, 0, LevelResult::Failed}, Case{0, 2, LevelResult::Lose}}) {
        Pvp_Secretary s;
        for (int i = 0; i < c.player; ++i) s.IncreaseScore(::Owner::PLAYER, 1);
        for (int i = 0; i < c.enemy; ++i) s.IncreaseScore(::Owner::ENEMY, 1);
        EXPECT_EQ(s.DecideResult(), c.expected) << c.player << ":" << c.enemy;
        // The flag stays off only at 0:0; a point for either side turns it on.
        EXPECT_EQ(s.isBlinkOn, c.player + c.enemy > 0);
    }
    Pvp_Secretary s;
    // Starting at -1 tells a callback that never ran from one that reported zero.
    int shownPlayer = -1, shownEnemy = -1;
    s.onScoreChanged = [&](int p, int e) {
        shownPlayer = p;
        shownEnemy = e;
    };
    // Several points are added in one call, and the callback receives both totals, so 2 and 3 are
    // scores and not numbers of calls.
    s.IncreaseScore(::Owner::PLAYER, 2);
    s.IncreaseScore(::Owner::ENEMY, 3);
    EXPECT_EQ(shownPlayer, 2);
    EXPECT_EQ(shownEnemy, 3);
    EXPECT_FALSE(s.CheckIfPlayerWin());
    EXPECT_TRUE(s.CheckIfPlayerLose());
}

}  // namespace
