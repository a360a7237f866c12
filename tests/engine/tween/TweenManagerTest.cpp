/*
 * Checks how the tween manager finds, pauses, completes, kills and counts tweens, and which
 * manager new tweens go to. Tests create tweens over the fixture's float slots, drive time with
 * Tick and then compare slot values with the manager's counts. The fixture's manager is the
 * current one while a test runs, so the static Tween calls register with it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "tests/engine/tween/TweenTestSupport.h"

using namespace engine;

namespace {

class TweenManagerTest : public ::testing::Test, public tweentest::TweenFixtureBase {
protected:
    float values[8] = {};
    // The lambdas hold this and a copy of i, so the slot is read and written on later frames. The
    // index is unchecked and must stay within 0 to 7.
    TweenHandle Move(int i, float end, float duration = 1.0f) {
        return Tween::To([this, i] { return values[i]; }, [this, i](float v) { values[i] = v; }, end,
                         duration);
    }
};

class Thing : public Object {};

}  // namespace

TEST_F(TweenManagerTest, KillAndCompleteByIdAndTarget) {
    Thing a, b;
    Move(0, 1.0f).SetId(7);
    Move(1, 1.0f).SetId("intro");
    Move(2, 1.0f).SetTarget(&a);
    Move(3, 1.0f).SetTarget(&a);
    Move(4, 1.0f).SetTarget(&b);
    EXPECT_EQ(manager.TotalActiveTweens(), 5);
    EXPECT_TRUE(manager.IsTweening(7));
    EXPECT_TRUE(manager.IsTweeningTarget(&a));

    // Kill leaves the value where it is, while Complete writes the end value at once, with no
    // frame run in between. Both return how many tweens they matched.
    EXPECT_EQ(manager.Kill(7), 1);
    EXPECT_EQ(manager.Complete(std::string("intro")), 1);
    EXPECT_EQ(values[1], 1.0f);
    EXPECT_EQ(manager.CompleteTarget(&a), 2);
    EXPECT_EQ(values[2], 1.0f);
    EXPECT_EQ(manager.Kill(99), 0);
    EXPECT_EQ(manager.KillTarget(&b), 1);
    // 1 killed by id, 1 completed, 2 completed by target and 1 killed by target account for all 5;
    // the unknown id 99 matched none.
    EXPECT_EQ(manager.TotalActiveTweens(), 0);
    EXPECT_EQ(values[4], 0.0f);

    Move(5, 1.0f).SetId(1);
    Move(6, 1.0f).SetId(1);
    EXPECT_EQ(manager.Pause(1), 2);
    EXPECT_EQ(manager.TotalPlayingTweens(), 0);
    // Half a second would bring a running tween partway to 1, so a slot still at 0 shows that the
    // pause held.
    Tick(0.5f);
    EXPECT_EQ(values[5], 0.0f);
    EXPECT_EQ(manager.Play(1), 2);
    // The true argument completes before killing, so slot 6 jumps to 1 although no frame ran since
    // Play.
    EXPECT_EQ(manager.KillAll(true), 2);
    EXPECT_EQ(values[6], 1.0f);
}

TEST_F(TweenManagerTest, KillsAndCreationsInsideCallbacksAreSafe) {
    TweenHandle victim = Move(1, 1.0f);
    TweenHandle spawned;
    int selfUpdates = 0;
    // Declared before it is assigned because the callback captures it by reference; the handle is
    // filled in by the time the first frame runs the callback.
    TweenHandle self;
    self = Move(0, 1.0f).OnUpdate([&] {
        ++selfUpdates;
        victim.Kill();
        self.Kill();  // kills the tween that is running this callback
        spawned = Move(2, 1.0f, 0.5f);
        manager.KillAll();  // reaches the tween created a moment ago as well
        // Created after KillAll, so this is the one tween that outlives the callback.
        spawned = Move(3, 1.0f, 0.5f);
    });
    Tick(0.1f);
    // Tick(0.1f) runs 6 frames, yet the callback ran once because it killed its own tween in the
    // first.
    EXPECT_EQ(selfUpdates, 1);
    EXPECT_FALSE(victim.IsActive());
    EXPECT_FALSE(self.IsActive());
    EXPECT_TRUE(spawned.IsActive());
    Tick(0.6f);
    EXPECT_EQ(selfUpdates, 1);
    EXPECT_EQ(values[3], 1.0f);
    EXPECT_EQ(values[2], 0.0f);
    EXPECT_EQ(manager.liveTweeners(), 0);
}

TEST_F(TweenManagerTest, CapacityIsASoftLimitWithOneWarning) {
    tweentest::LogCapture capture;
    manager.SetCapacity(3, 1);
    // The fourth tween exceeds the capacity of 3 and doubles it to 6, which then holds the rest
    // without another warning.
    for (int i = 0; i < 6; ++i) Move(i % 8, 1.0f);
    Tween::Sequence();
    Tween::Sequence();
    EXPECT_EQ(capture.messages.size(), 2u);  // one for tweens (3 -> 6), one for sequences
    EXPECT_EQ(manager.tweenerCapacity(), 6);
    // 6 tweens plus 2 empty sequences.
    EXPECT_EQ(manager.TotalActiveTweens(), 8);
    Tick(1.1f);
    EXPECT_EQ(manager.liveTweeners(), 0);
}

// Uses no fixture, since the fixture's own manager would already be current.
TEST(TweenManagerCurrent, LatestManagerIsCurrentAndNoneGivesAnInertHandle) {
    tweentest::LogCapture capture;
    ASSERT_EQ(TweenManager::Current(), nullptr);
    TweenHandle h = Tween::To([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f);
    EXPECT_FALSE(h.IsActive());
    h.SetLoops(2).Play();  // ignored
    EXPECT_EQ(capture.messages.size(), 1u);
    TweenManager first;
    {
        // The inner scope destroys the second manager first, which makes the first one current
        // again.
        TweenManager second;
        EXPECT_EQ(TweenManager::Current(), &second);
    }
    EXPECT_EQ(TweenManager::Current(), &first);
}

// What a destroyed scene leaves must not stay in the manager: a paused tween of a dead target, or a
// sequence without a target that waits or loops for ever over dead targets, is killed at the next update;
// a sequence that plays on to its end finishes, with its callbacks.
TEST_F(TweenManagerTest, TweensLeftOverDeadTargetsGoEvenWhenPausedOrLoopingForEver) {
    auto a = std::make_unique<Thing>();
    Move(0, 1.0f).SetTarget(a.get()).Pause();
    SequenceHandle paused = Tween::Sequence();
    paused.Append(Move(1, 1.0f).SetTarget(a.get())).AppendInterval(0.5f);
    paused.SetAutoKill(false).Pause();
    SequenceHandle endless = Tween::Sequence();
    endless.Append(Move(2, 1.0f).SetTarget(a.get())).AppendCallback([] {});
    endless.SetLoops(-1);
    int finished = 0;
    SequenceHandle finite = Tween::Sequence();
    finite.Append(Move(3, 1.0f).SetTarget(a.get())).AppendCallback([&] { ++finished; });
    SequenceHandle untargeted = Tween::Sequence();
    untargeted.Append(Move(4, 1.0f)).SetLoops(-1);
    Tick(0.1f);
    // Each sequence counts as one and its nested moves are not counted: one paused tween plus four
    // sequences.
    EXPECT_EQ(manager.TotalActiveTweens(), 5);

    a.reset();
    Tick(0.1f);
    // The finite sequence stays because it will reach its end, and the untargeted one because its
    // move has no target to lose.
    EXPECT_EQ(manager.TotalActiveTweens(), 2);
    EXPECT_TRUE(finite.IsActive());
    EXPECT_TRUE(untargeted.IsActive()) << "nothing it plays has gone";
    // 1.2 s have now passed in all, beyond the 1 s move, so the callback after it has run.
    Tick(1.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(finite.IsActive());
    // This one loops without end, so it has to be killed by hand before the live counts can reach
    // zero.
    untargeted.Kill();
    Tick(0.1f);
    EXPECT_EQ(manager.liveTweeners(), 0);
    EXPECT_EQ(manager.liveSequences(), 0);
}
