/*
 * Checks when coroutines and delayed calls resume, and what stops them. Runner's routines push a
 * word to its trace at each step, so a test starts one, advances the clock by frames or seconds,
 * and reads the trace to see how far it got. Delayed calls go by name instead: a callback is
 * registered first, then invoked after a delay. Both belong to the component that started them and
 * end when its object is deactivated.
 */
#include <gtest/gtest.h>

#include "engine/routine/Routine.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class Runner : public Component {
public:
    std::vector<std::string> trace;
    int depthReached = 0;

    Routine Sequence() {
        trace.push_back("begin");
        co_await WaitSeconds(1.0f);
        trace.push_back("scaled");
        co_await WaitRealtime(1.0f);
        trace.push_back("real");
        co_await NextFrame();
        trace.push_back("next");
        co_await EndOfFrame();
        trace.push_back("end");
    }
    // Each level awaits the next one down, so the parents are all suspended until depth 0 finishes
    // and then resume one after another. With resumption by plain nested calls, a large depth
    // would use up the stack.
    Routine Nested(int depth) {
        depthReached = std::max(depthReached, depth);
        if (depth > 0) {
            Routine child = Nested(depth - 1);
            co_await std::move(child);
        }
    }
    Routine Outer() {
        trace.push_back("outer-begin");
        Routine inner = Inner();
        co_await std::move(inner);
        trace.push_back("outer-end");
    }
    Routine Inner() {
        trace.push_back("inner-begin");
        co_await WaitSeconds(0.5f);
        trace.push_back("inner-end");
    }
    // Destroying the owner does not cut the body short at that line: it runs on to the next
    // co_await, and the routine is not resumed after that.
    Routine DestroyOwner() {
        co_await NextFrame();
        engine().Destroy(gameObject());
        trace.push_back("after-destroy");
        co_await NextFrame();
        trace.push_back("never");
    }
    Routine Forever() {
        for (;;) {
            co_await NextFrame();
            trace.push_back("tick");
        }
    }
    // Takes a pointer so the caller can change the flag while the routine waits; the flag must
    // outlive the wait.
    Routine Until(bool* flag) {
        WaitUntil raised([flag] { return *flag; });
        co_await raised;
        trace.push_back("until");
    }
};

class RoutineTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadScene("Main", [](Scene&) {});
        runner = E().CreateObject("R")->AddComponent<Runner>();
    }
    Runner* runner = nullptr;
};

TEST_F(RoutineTest, WaitKindsResumeAtTheirTimes) {
    runner->StartCoroutine(runner->Sequence());
    EXPECT_EQ(runner->trace, (std::vector<std::string>{"begin"}));  // first step inside the call
    // Stops just short of the 1 second wait; the 0.1 that follows takes the clock to 1.05 and past
    // it.
    RunSeconds(0.95);
    EXPECT_EQ(runner->trace.size(), 1u);
    RunSeconds(0.1);
    EXPECT_EQ(runner->trace.back(), "scaled");
    E().time().timeScale = 0.0f;  // freezes scaled waits only
    // This brings the clock to 1.90, short of the real-time wait's end at 2.0. The 0.12 after it
    // reaches 2.02, which leaves room for the one more frame that the last two steps need.
    RunSeconds(0.85);             // the real-time wait began at 1.0 s
    EXPECT_EQ(runner->trace.back(), "scaled");
    RunSeconds(0.12);
    ASSERT_EQ(runner->trace.size(), 5u);  // real, then the next frame, then the end of that same frame
    EXPECT_EQ(runner->trace[2], "real");
    EXPECT_EQ(runner->trace.back(), "end");
}

TEST_F(RoutineTest, TimeScaleZeroFreezesScaledWaitsAndInvokes) {
    int calls = 0;
    runner->RegisterInvokable("Ping", [&] { ++calls; });
    runner->Invoke("Ping", 0.5f);
    runner->StartCoroutine(runner->Inner());
    // The call and the routine have both begun their 0.5 second waits here. Two frozen seconds
    // count for nothing, so each still needs its full 0.5 once the scale is back at 1.
    E().time().timeScale = 0.0f;
    RunSeconds(2.0);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(runner->trace.back(), "inner-begin");
    E().time().timeScale = 1.0f;
    RunSeconds(0.55);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(runner->trace.back(), "inner-end");
}

TEST_F(RoutineTest, NestedRoutinesResumeParentsWithoutGrowingTheStack) {
    runner->StartCoroutine(runner->Outer());
    RunSeconds(0.6);
    EXPECT_EQ(runner->trace,
              (std::vector<std::string>{"outer-begin", "inner-begin", "inner-end", "outer-end"}));
    runner->StartCoroutine(runner->Nested(20000));
    // No frame has run since the start, so all 20000 levels were entered, and by the next check
    // also finished, inside the StartCoroutine call.
    EXPECT_EQ(runner->depthReached, 20000);
    EXPECT_EQ(E().routines().Count(), 0u);
}

TEST_F(RoutineTest, RoutineThatDestroysItsOwnerEndsCleanly) {
    runner->StartCoroutine(runner->DestroyOwner());
    RunFrames(3);
    // The runner is gone by now and its trace with it, so the outcome is read from the engine's
    // own counts.
    EXPECT_EQ(E().scenes().GetActiveScene()->rootCount(), 0);
    EXPECT_EQ(E().routines().Count(), 0u);
}

TEST_F(RoutineTest, StopDeactivateAndConditions) {
    RoutineHandle h = runner->StartCoroutine(runner->Forever());
    RunFrames(2);
    runner->StopCoroutine(h);
    RunFrames(2);
    // One tick for each of the two frames before the stop, and none for the two after it.
    EXPECT_EQ(runner->trace.size(), 2u);

    runner->trace.clear();
    runner->StartCoroutine(runner->Forever());
    runner->RegisterInvokable("Ping", [] {});
    runner->InvokeRepeating("Ping", 0.1f, 0.1f);
    runner->gameObject()->SetActive(false);  // deactivation stops routines and delayed calls
    runner->gameObject()->SetActive(true);
    // Three frames are about 0.05 seconds, too short for the 0.1 second call to come due. The
    // empty trace therefore only vouches for the routine, and IsInvoking has to answer for the
    // delayed call.
    RunFrames(3);
    EXPECT_TRUE(runner->trace.empty());
    EXPECT_FALSE(runner->IsInvoking("Ping"));

    bool flag = false;
    runner->StartCoroutine(runner->Until(&flag));
    RunFrames(3);
    EXPECT_TRUE(runner->trace.empty());
    flag = true;
    RunFrames(1);
    EXPECT_EQ(runner->trace, (std::vector<std::string>{"until"}));
    runner->gameObject()->SetActive(false);
    EXPECT_FALSE(runner->StartCoroutine(runner->Forever()));  // an inactive object cannot start routines
}

// Each on an object of its own: deactivating stops a component's routines and its delayed calls even when
// it has only one kind.
TEST_F(RoutineTest, DeactivationStopsALoneRoutineAndALoneDelayedCall) {
    Runner* caller = E().CreateObject("C")->AddComponent<Runner>();
    int calls = 0;
    caller->RegisterInvokable("Ping", [&] { ++calls; });
    runner->StartCoroutine(runner->Forever());
    caller->InvokeRepeating("Ping", 0.1f, 0.1f);
    // Lets the routine tick once, so it is stopped while under way. That tick is why the trace is
    // cleared before the wait below.
    RunFrames(1);
    for (Runner* r : {runner, caller}) {
        r->gameObject()->SetActive(false);
        r->gameObject()->SetActive(true);
    }
    runner->trace.clear();
    // Long enough for several calls at 0.1 second intervals, had the repeat survived.
    RunSeconds(0.5);
    EXPECT_TRUE(runner->trace.empty());
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(caller->IsInvoking("Ping"));
}

TEST_F(RoutineTest, DelayedCallsRepeatCancelAndWarn) {
    int calls = 0;
    runner->RegisterInvokable("Tick", [&] { ++calls; });
    runner->InvokeRepeating("Tick", 0.5f, 0.25f);
    EXPECT_TRUE(runner->IsInvoking("Tick"));
    // The extra 0.01 keeps the call due at 1.0 from being missed through rounding.
    RunSeconds(1.01);
    EXPECT_EQ(calls, 3);  // 0.5, 0.75, 1.0
    runner->CancelInvoke("Tick");
    RunSeconds(1.0);
    EXPECT_EQ(calls, 3);
    // No callback has this name, so the warning is logged by the call itself, before any frame
    // runs, and nothing is queued.
    runner->Invoke("Missing", 0.1f);
    EXPECT_TRUE(log_.Contains("Missing"));
    EXPECT_FALSE(runner->IsInvoking());
}

}  // namespace
