/*
 * Pins down the order in which a state machine calls the actions of its states. Probes attached to
 * two states write each call into a shared log, which the tests compare entry by entry. Actions
 * can also change the state from within their own enter or exit, and those nested changes are the
 * delicate part: the pass that was running must notice and stop. The last test covers the messages
 * for requests that do not fit the machine.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/fsm/FSM.h"
#include "tests/support/EngineFixture.h"

using namespace Common::FSM;

namespace {

// Records its calls and can change state from a given operation.
class Probe : public FSMAction {
public:
    // The log is shared by all probes and not owned, so it has to outlive them.
    Probe(FSMState* owner, std::string name, std::vector<std::string>* log)
        : FSMAction(owner), name_(std::move(name)), log_(log) {}
    // Run after the call has been logged, so a nested change appears in the log behind the call
    // that caused it.
    std::function<void()> onEnter, onExit;
    void OnEnter() override {
        log_->push_back(name_ + ":enter");
        if (onEnter) onEnter();
    }
    void OnExit() override {
        log_->push_back(name_ + ":exit");
        if (onExit) onExit();
    }
    void OnUpdate() override { log_->push_back(name_ + ":update"); }
    std::string ToString() const override { return name_; }

private:
    std::string name_;
    std::vector<std::string>* log_;
};

class FSMTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        a = fsm.AddState(0);
        b = fsm.AddState(1);
        a1 = std::make_unique<Probe>(a, "a1", &log);
        a2 = std::make_unique<Probe>(a, "a2", &log);
        b1 = std::make_unique<Probe>(b, "b1", &log);
        b2 = std::make_unique<Probe>(b, "b2", &log);
        // The states receive plain pointers; the fixture keeps the actions alive. The order of
        // adding is the order of calling.
        a->AddAction(a1.get());
        a->AddAction(a2.get());
        b->AddAction(b1.get());
        b->AddAction(b2.get());
        // Event 7 leads from a to b. There is no way back by event, so tests return by changing
        // the state directly.
        a->AddTransition(7, b);
    }
    FSM fsm{"Test FSM"};
    FSMState* a = nullptr;
    FSMState* b = nullptr;
    std::vector<std::string> log;
    std::unique_ptr<Probe> a1, a2, b1, b2;
};

TEST_F(FSMTest, ChangesRunExitThenEnterWithoutASameStateShortcut) {
    fsm.Start(0);
    fsm.SendEvent(7);
    // The machine is already in b, and still b is left and entered again in full.
    fsm.ChangeToState(b);
    EXPECT_EQ(log, (std::vector<std::string>{"a1:enter", "a2:enter", "a1:exit", "a2:exit", "b1:enter",
                                             "b2:enter", "b1:exit", "b2:exit", "b1:enter", "b2:enter"}));
    EXPECT_EQ(fsm.GetCurrentState(), 1);
}

TEST_F(FSMTest, AStateChangeStopsTheRunningPass) {
    // The change happens inside a's enter pass, after a1 and before a2 had its turn. Both actions
    // of a are still exited, including a2, which was not entered.
    a1->onEnter = [&] { fsm.ChangeToState(b); };
    fsm.Start(0);
    // a2 is never entered: the pass over a stopped when a1 changed the state.
    EXPECT_EQ(log, (std::vector<std::string>{"a1:enter", "a1:exit", "a2:exit", "b1:enter", "b2:enter"}));
    log.clear();
    // A change from an exit operation leaves the remaining exits of that state uncalled.
    a1->onEnter = nullptr;
    FSMState* c = fsm.AddState(2);
    // The nested change exits b1 again, so without this guard the hook would call itself without
    // end.
    bool once = false;
    b1->onExit = [&] {
        if (!once) {
            once = true;
            fsm.ChangeToState(c);
        }
    };
    // Leaving b calls b1's exit, which changes to c. That inner change exits b1 and b2 and enters
    // c. Back outside, the interrupted exit pass stops before b2, and the outer change still goes
    // on to enter a, so the machine ends in 0.
    fsm.ChangeToState(a);
    EXPECT_EQ(std::count(log.begin(), log.end(), "b2:exit"), 1);  // from the nested change only
    EXPECT_EQ(fsm.GetCurrentState(), 0);
}

TEST_F(FSMTest, RefusalsAreLoggedAndChangeNothing) {
    EXPECT_EQ(fsm.AddState(0), nullptr);
    EXPECT_TRUE(log_.Contains("The FSM already contains: 0"));
    fsm.Start(5);
    EXPECT_TRUE(log_.Contains("The FSM doesn't contain: 5"));
    fsm.Start(0);
    fsm.SendEvent(99);
    EXPECT_TRUE(log_.Contains("The current state 0 of FSM Test FSM has no transition for event 99"));
    // Event 7 is taken, so the new target is refused and the event goes on leading to b.
    a->AddTransition(7, a);
    EXPECT_TRUE(log_.Contains("state 0 already contains transition for 7"));
    EXPECT_EQ(a->GetTransition(7), b);
    a->AddAction(a1.get());
    EXPECT_TRUE(log_.Contains("This state already contains a1"));
    // An action names its owner when it is built, and this one belongs to b.
    Probe stray(b, "stray", &log);
    a->AddAction(&stray);
    EXPECT_TRUE(log_.Contains("This state doesn't own stray"));
    EXPECT_EQ(a->GetActions().size(), 3u);
    log.clear();
    EXPECT_TRUE(a->RemoveAction(a2.get()));  // current state: its exit runs first
    EXPECT_EQ(log, (std::vector<std::string>{"a2:exit"}));
}

}  // namespace
