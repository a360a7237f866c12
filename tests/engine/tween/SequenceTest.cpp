/*
 * Builds timelines of tweens, pauses and callbacks, moves the clock with Tick and compares two
 * plain floats with values worked out by hand. The tweens read and write these floats through
 * lambdas that hold the fixture's pointer, and linear easing makes the expected values
 * proportional to time. Items have to be added before a sequence starts; from then on it drives
 * its children and also ends them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "tests/engine/tween/TweenTestSupport.h"

using namespace engine;

namespace {

class SequenceTest : public ::testing::Test, public tweentest::TweenFixtureBase {
protected:
    void SetUp() override { manager.SetDefaultEase(Ease::Linear); }
    float x = 0.0f, y = 0.0f;
    TweenHandle MoveX(float end, float duration) {
        return Tween::To([this] { return x; }, [this](float v) { x = v; }, end, duration);
    }
    TweenHandle MoveY(float end, float duration) {
        return Tween::To([this] { return y; }, [this](float v) { y = v; }, end, duration);
    }
};

}  // namespace

TEST_F(SequenceTest, PlacesItemsByAppendJoinInsertPrependAndIntervals) {
    std::vector<std::string> log;
    SequenceHandle s = Tween::Sequence();
    s.Append(MoveX(10.0f, 1.0f))                           // x: 0..1 (after the prepended 0.5 s: 0.5..1.5)
        .Join(MoveY(4.0f, 0.5f))                           // y: with x
        .AppendInterval(0.5f)                              // 1.0..1.5
        .AppendCallback([&] { log.push_back("cb"); })      // at 1.5
        .Append(MoveX(20.0f, 1.0f).SetDelay(0.25f))        // 1.75..2.75
        .Insert(0.0f, MoveY(-1.0f, 0.25f).SetDelay(0.0f))  // overrides nothing: y starts at 0
        .PrependInterval(0.5f);
    // Inserted after the prepended pause, so it stays at 0 while everything above has moved by
    // 0.5.
    s.InsertCallback(0.0f, [&] { log.push_back("first"); });
    s.OnComplete([&] { log.push_back("done"); });
    // 0.5 pause, 1 for x, 0.5 pause, 0.25 delay and 1 for the second x tween.
    EXPECT_FLOAT_EQ(s.Duration(), 3.25f);

    Tick(0.5f, 0.05f);
    EXPECT_NEAR(x, 0.0f, 1e-4f);
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    Tick(0.5f, 0.05f);  // 1.0
    EXPECT_NEAR(x, 5.0f, 1e-3f);
    Tick(1.0f, 0.05f);  // 2.0
    EXPECT_EQ(x, 10.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "cb"}));
    Tick(0.75f, 0.05f);  // 2.75: second x tween half way, starting from where the first ended
    // The second x tween runs from 2.25 to 3.25, so at 2.75 it is half way from 10 to 20.
    EXPECT_NEAR(x, 15.0f, 1e-3f);
    Tick(0.6f, 0.05f);
    EXPECT_EQ(x, 20.0f);
    // The inserted y tween ends at 0.75, the joined one at 1.0, so the joined one sets the last
    // value.
    EXPECT_EQ(y, 4.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "cb", "done"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, PrependMovesEverythingLater) {
    SequenceHandle s = Tween::Sequence();
    s.Append(MoveX(10.0f, 1.0f)).Prepend(MoveY(2.0f, 0.5f));
    Tick(0.5f, 0.05f);
    EXPECT_EQ(y, 2.0f);
    EXPECT_NEAR(x, 0.0f, 1e-4f);
    Tick(0.5f, 0.05f);
    EXPECT_NEAR(x, 5.0f, 1e-3f);
}

TEST_F(SequenceTest, RestartLoopsResetChainedTweensOfOneValue) {
    int steps = 0;
    SequenceHandle s = Tween::Sequence();
    s.Append(MoveX(5.0f, 0.5f)).Append(MoveX(10.0f, 0.5f)).SetLoops(3).OnStepComplete([&] { ++steps; });
    Tick(1.1f, 0.05f);  // just into the second loop
    // 0.1 into a 0.5 tween from 0 to 5 gives 1; without the reset x would start this loop from 10.
    EXPECT_NEAR(x, 1.0f, 1e-3f);
    Tick(1.9f, 0.05f);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(x, 10.0f);
}

TEST_F(SequenceTest, YoyoLoopsAndSmoothRewindPlayChildrenBackwards) {
    std::vector<std::string> log;
    SequenceHandle s = Tween::Sequence();
    s.Append(MoveX(5.0f, 0.5f))
        .AppendCallback([&] { log.push_back("mid"); })
        .Append(MoveX(10.0f, 0.5f))
        .SetLoops(2, LoopType::Yoyo)
        .SetAutoKill(false);
    // A loop lasts 1.0, so 1.25 is 0.25 on the way back: 10 - 2.5 = 7.5. The next tick reaches 4.5
    // and passes the callback again.
    Tick(1.25f, 0.05f);  // back through the middle
    EXPECT_NEAR(x, 7.5f, 1e-3f);
    Tick(0.3f, 0.05f);
    EXPECT_NEAR(x, 4.5f, 1e-3f);
    EXPECT_EQ(log, (std::vector<std::string>{"mid", "mid"}));  // callbacks fire both ways
    Tick(1.0f, 0.05f);
    EXPECT_EQ(x, 0.0f);
    EXPECT_TRUE(s.IsComplete());

    // Possible because auto-kill is off, which keeps the finished sequence alive.
    s.Restart();
    Tick(0.75f, 0.05f);
    EXPECT_NEAR(x, 7.5f, 1e-3f);
    bool rewound = false;
    s.OnRewind([&] { rewound = true; });
    s.SmoothRewind();
    Tick(0.5f, 0.05f);
    EXPECT_NEAR(x, 2.5f, 1e-3f);
    Tick(0.5f, 0.05f);
    EXPECT_EQ(x, 0.0f);
    EXPECT_TRUE(rewound);
}

TEST_F(SequenceTest, NestedTweensBelongToTheSequence) {
    tweentest::LogCapture capture;
    TweenHandle inner = MoveX(10.0f, 1.0f);
    SequenceHandle s = Tween::Sequence();
    s.Append(inner);
    // The sequence counts as the one active tween; its child is still a live tweener but not
    // counted here.
    EXPECT_EQ(manager.TotalActiveTweens(), 1);
    EXPECT_EQ(manager.liveTweeners(), 1);
    Tick(0.1f);
    inner.Kill();  // ignored with a warning
    EXPECT_TRUE(inner.IsActive());
    EXPECT_FALSE(capture.messages.empty());

    SequenceHandle other = Tween::Sequence();
    other.Append(inner);          // already owned
    s.Append(MoveY(1.0f, 1.0f));  // too late: started
    EXPECT_GE(capture.messages.size(), 3u);

    SequenceHandle outer = Tween::Sequence();
    // other is empty, as it was refused inner, so the nested part is just the 0.5 s y tween and
    // outer ends at 1.0.
    outer.AppendInterval(0.5f).Append(other.Append(MoveY(2.0f, 0.5f)));
    s.Kill();
    EXPECT_FALSE(inner.IsActive());
    Tick(1.1f, 0.05f);
    EXPECT_EQ(y, 2.0f);
    EXPECT_FALSE(outer.IsActive());
    EXPECT_EQ(manager.liveTweeners(), 0);
    EXPECT_EQ(manager.liveSequences(), 0);
}

TEST_F(SequenceTest, CompleteFiresRemainingCallbacksInOrder) {
    std::vector<std::string> log;
    SequenceHandle s = Tween::Sequence();
    s.AppendCallback([&] { log.push_back("a"); })
        .Append(MoveX(1.0f, 1.0f).OnComplete([&] { log.push_back("tween"); }))
        .AppendCallback([&] { log.push_back("b"); })
        .OnComplete([&] { log.push_back("seq"); });
    // No Tick has run: Complete alone has to play the callbacks and the tween in timeline order.
    s.Complete();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "tween", "b", "seq"}));
    EXPECT_EQ(x, 1.0f);
}
