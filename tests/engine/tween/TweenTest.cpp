/*
 * Checks single tweens from start to end: easing, delays, loops, relative values, value types,
 * callbacks, play controls, clocks and lost targets. Most tests tween the fixture's x or a local
 * variable and advance the manager by Tick or Frame, then compare the value with one worked out by
 * hand. Handles outlive their tweens, so several checks also use a handle after its tween has
 * gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "tests/engine/tween/TweenTestSupport.h"

using namespace engine;

namespace {

class TweenTest : public ::testing::Test, public tweentest::TweenFixtureBase {
protected:
    float x = 0.0f;
    TweenHandle MoveX(float end, float duration) {
        return Tween::To([this] { return x; }, [this](float v) { x = v; }, end, duration);
    }
};

// A scene object stand-in whose destruction the tests control.
class Thing : public Object {};

}  // namespace

TEST_F(TweenTest, RunsWithDefaultEaseAndDelayAndReadsStartWhenItStarts) {
    TweenHandle h = MoveX(10.0f, 1.0f).SetDelay(0.5f);
    x = 2.0f;  // changed before the delay ends: the tween starts from here
    Tick(0.5f);
    EXPECT_FLOAT_EQ(x, 2.0f);
    Tick(0.5f);
    // The delay used up the first 0.5 s, so the tween is halfway. OutQuad gives 0.75 there, so x
    // is 2 + 8 * 0.75 = 8.
    EXPECT_NEAR(x, 2.0f + 8.0f * EaseValue(Ease::OutQuad, 0.5f), 1e-3f);
    Tick(0.6f);
    EXPECT_EQ(x, 10.0f);
    EXPECT_FALSE(h.IsActive());  // auto-killed
    h.Restart();                 // ignored on a dead handle
    h.SetEase(Ease::Linear).SetLoops(3);
    // A dead handle reports a zero duration, even after the calls above.
    EXPECT_EQ(h.Duration(), 0.0f);

    // The default ease applies to tweens created from here on: a quarter of the way to 4 is
    // exactly 1.
    manager.SetDefaultEase(Ease::Linear);
    x = 0.0f;
    MoveX(4.0f, 1.0f);
    Tick(0.25f);
    EXPECT_NEAR(x, 1.0f, 1e-4f);
}

TEST_F(TweenTest, LoopTypes) {
    struct Case {
        LoopType type;
        int loops;
        float at;
        float expected;
    };
    // Time 1.25 is a quarter into the second loop: Restart gives 2.5 and Yoyo, on its way back,
    // 7.5. Incremental adds each loop to the last, so 2.5 loops reach 25. Times beyond the last
    // loop check the resting value, which for Yoyo is the end after 3 loops and the start after 4.
    const Case cases[] = {
        {LoopType::Restart, 3, 1.25f, 2.5f},     {LoopType::Restart, 3, 3.5f, 10.0f},
        {LoopType::Yoyo, 3, 1.25f, 7.5f},        {LoopType::Yoyo, 3, 3.5f, 10.0f},
        {LoopType::Yoyo, 4, 4.5f, 0.0f},         {LoopType::Incremental, 3, 2.5f, 25.0f},
        {LoopType::Incremental, 2, 5.0f, 20.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(c.type) << " loops " << c.loops << " at " << c.at);
        x = 0.0f;
        MoveX(10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
        Tick(c.at, 0.05f);
        EXPECT_NEAR(x, c.expected, 1e-3f);
        // Cases that stop before their last loop leave a live tween, which would go on writing x
        // during the next case.
        manager.KillAll();
    }
}

TEST_F(TweenTest, YoyoEndsExactlyOnTheStartWithUnevenFrames) {
    x = 0.1f;
    int steps = 0;
    TweenHandle h = MoveX(0.7f, 0.37f).SetEase(Ease::OutBack).SetLoops(6, LoopType::Yoyo).OnStepComplete([&] {
        ++steps;
    });
    // Frame times cycle through 13, 20 and 27 ms, so loop ends fall inside frames. The 200 frames
    // last about 4 s, well beyond the 6 * 0.37 = 2.22 s of loops.
    for (int i = 0; i < 200; ++i) Frame(0.013f + 0.007f * static_cast<float>(i % 3), 0.02f);
    // Compared without a tolerance: no rounding from the easing or the uneven steps may remain in
    // the final value.
    EXPECT_EQ(x, 0.1f);
    EXPECT_EQ(steps, 6);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
    bool completed = false;
    int steps = 0;
    TweenHandle h = MoveX(1.0f, 0.1f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { completed = true; });
    h.OnStepComplete([&] { ++steps; });
    Tick(1.0f, 0.025f);
    // 1 s holds ten loops of 0.1 s, each four frames long.
    EXPECT_EQ(steps, 10);
    h.Complete();  // an endless tween has no end
    EXPECT_FALSE(completed);
    EXPECT_TRUE(h.IsPlaying());
    EXPECT_EQ(h.Duration(), std::numeric_limits<float>::infinity());
}

TEST_F(TweenTest, FromAndRelative) {
    x = 5.0f;
    // From swaps the ends: x starts at the given 1 and runs to the 5 it held when the tween was
    // made.
    MoveX(1.0f, 1.0f).From().SetDelay(1.0f);
    EXPECT_EQ(x, 1.0f);  // shows the from value at once, delay or not
    // One second of delay plus one of movement.
    Tick(2.0f);
    EXPECT_EQ(x, 5.0f);

    x = 5.0f;
    // Relative adds the end value to the start: 5 + 2 = 7.
    MoveX(2.0f, 1.0f).SetRelative();
    Tick(1.0f);
    EXPECT_EQ(x, 7.0f);

    x = 5.0f;
    // With true, the from value is an offset: the tween starts at 5 - 3 = 2 and returns to 5.
    MoveX(-3.0f, 1.0f).From(true);
    EXPECT_EQ(x, 2.0f);
    Tick(1.0f);
    EXPECT_EQ(x, 5.0f);
}

TEST_F(TweenTest, OtherValueTypes) {
    int coins = 0;
    Color c = Color::black();
    Vector2 v2{1, 1};
    Quaternion q = Quaternion::identity();
    Tween::To([&] { return coins; }, [&](int v) { coins = v; }, 100, 1.0f).SetEase(Ease::Linear);
    Tween::To([&] { return c; }, [&](const Color& v) { c = v; }, Color(1, 0.5f, 0, 0), 1.0f)
        .SetEase(Ease::Linear);
    Tween::To([&] { return v2; }, [&](Vector2 v) { v2 = v; }, Vector2{3, 5}, 1.0f).SetEase(Ease::Linear);
    Tween::To([&] { return q; }, [&](const Quaternion& v) { q = v; }, Quaternion::Euler(0, 0, 90), 1.0f)
        .SetEase(Ease::Linear);
    Tick(0.5f);
    EXPECT_EQ(coins, 50);
    // Alpha is blended like the other channels: from 1 down to 0, it is 0.5 halfway.
    EXPECT_EQ(c, Color(0.5f, 0.25f, 0, 0.5f));
    EXPECT_EQ(v2, (Vector2{2, 3}));
    EXPECT_NEAR(q.eulerAngles().z, 45.0f, 1e-2f);
    Tick(0.6f);
    EXPECT_EQ(coins, 100);
    EXPECT_EQ(q, Quaternion::Euler(0, 0, 90));
}

TEST_F(TweenTest, EulerRotationTakesTheShortWayUnlessAskedToSpin) {
    Quaternion q = Quaternion::Euler(0, 0, 350);
    float maxZ = 0.0f;
    Tween::Rotate([&] { return q; }, [&](const Quaternion& v) { q = v; }, Vector3{0, 0, 10}, 1.0f)
        .SetEase(Ease::Linear)
        .OnUpdate([&] {
            float z = q.eulerAngles().z;
            // Folds the angle into -180 to 180, so 350 counts as 10 degrees from zero. The short
            // way then peaks at 10, while the long way would reach 180.
            if (z > 180.0f) z -= 360.0f;
            maxZ = std::max(maxZ, std::fabs(z));
        });
    Tick(1.1f);
    EXPECT_LE(maxZ, 10.01f);  // through 0, not back round through 180
    EXPECT_EQ(q, Quaternion::Euler(0, 0, 10));

    q = Quaternion::identity();
    bool passedHalf = false;
    // 360 degrees is the same rotation as the start, so the short way would not move at all; this
    // mode makes the full turn.
    Tween::Rotate([&] { return q; }, [&](const Quaternion& v) { q = v; }, Vector3{0, 0, 360}, 1.0f,
                  RotateMode::FastBeyond360)
        .SetEase(Ease::Linear)
        .OnUpdate([&] { passedHalf |= std::fabs(q.eulerAngles().z - 180.0f) < 5.0f; });
    // The spin moves 6 degrees a frame, less than the 10 degree window around 180, so a frame must
    // fall inside it.
    Tick(1.1f);
    EXPECT_TRUE(passedHalf);
    EXPECT_EQ(q, Quaternion::identity());
}

TEST_F(TweenTest, CallbacksRunInTheDocumentedOrder) {
    std::vector<std::string> log;
    // Makes a callback that appends its name to the log. It keeps the bare pointer, which is fine
    // for string literals as they last for the whole program.
    auto note = [&log](const char* what) { return [&log, what] { log.push_back(what); }; };
    MoveX(1.0f, 0.1f)
        .SetLoops(2)
        .SetDelay(0.05f)
        .OnStart(note("start"))
        .OnPlay(note("play"))
        .OnStepComplete(note("step"))
        .OnComplete(note("complete"))
        .OnKill(note("kill"));
    Tick(0.5f, 0.05f);
    // The step callback runs once per loop, the last one included, and comes before complete; kill
    // is last, from the automatic kill.
    EXPECT_EQ(log, (std::vector<std::string>{"start", "play", "step", "step", "complete", "kill"}));

    log.clear();
    x = 0.0f;
    TweenHandle h = MoveX(1.0f, 1.0f).SetAutoKill(false).OnRewind(note("rewind")).OnPause(note("pause"));
    h.OnUpdate(note("update"));
    // Two frames, hence the two updates ahead of the pause in the log.
    Tick(0.1f, 0.05f);
    h.Pause();
    h.PlayBackwards();
    // Two of the ten frames bring the tween back to its start, where rewind follows the last
    // update. The other eight add nothing.
    Tick(0.5f, 0.05f);
    EXPECT_EQ(log, (std::vector<std::string>{"update", "update", "pause", "update", "update", "rewind"}));
    EXPECT_EQ(x, 0.0f);
    EXPECT_FALSE(h.IsPlaying());
    EXPECT_TRUE(h.IsActive());  // reaching the start never auto-kills
}

TEST_F(TweenTest, PlayControls) {
    // Automatic kill is off so that the handle can still be rewound and restarted after the tween
    // has finished.
    TweenHandle h = MoveX(10.0f, 1.0f).SetEase(Ease::Linear).SetAutoKill(false).SetLoops(2, LoopType::Yoyo);
    Tick(1.5f, 0.05f);  // second loop, halfway back
    EXPECT_NEAR(x, 5.0f, 1e-3f);
    EXPECT_NEAR(h.Elapsed(), 1.5f, 1e-3f);
    // With false, the time counts within the current loop: 1.5 s less the finished first loop.
    EXPECT_NEAR(h.Elapsed(false), 0.5f, 1e-3f);
    EXPECT_EQ(h.CompletedLoops(), 1);

    h.SmoothRewind();  // from the loop-0 point showing the same value: 0.5 s back to the start
    Tick(0.25f, 0.05f);
    EXPECT_NEAR(x, 2.5f, 1e-3f);
    Tick(0.3f, 0.05f);
    EXPECT_EQ(x, 0.0f);
    EXPECT_FALSE(h.IsPlaying());

    // Goto writes the value at once and leaves the tween paused.
    h.Goto(0.5f);
    EXPECT_NEAR(x, 5.0f, 1e-4f);
    EXPECT_FALSE(h.IsPlaying());
    h.Complete();
    EXPECT_EQ(x, 0.0f);  // two yoyo loops end on the start
    EXPECT_TRUE(h.IsComplete());

    h.Restart();
    EXPECT_EQ(x, 0.0f);
    Tick(0.5f, 0.05f);
    EXPECT_NEAR(x, 5.0f, 1e-3f);
    // Rewind stops at the start, whereas Restart above went on playing.
    h.Rewind();
    EXPECT_EQ(x, 0.0f);
    EXPECT_FALSE(h.IsPlaying());
    h.TogglePause();
    EXPECT_TRUE(h.IsPlaying());
    // Kills the tween although automatic kill is off. It completes first, and two yoyo loops end
    // on 0.
    h.Kill(true);  // completes first
    EXPECT_EQ(x, 0.0f);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, TimeScaleZeroFreezesAllButUnscaledTweens) {
    float y = 0.0f;
    MoveX(1.0f, 1.0f).SetEase(Ease::Linear);
    Tween::To([&] { return y; }, [&](float v) { y = v; }, 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    // 30 frames with no scaled time but 0.5 s of unscaled time in total.
    for (int i = 0; i < 30; ++i) Frame(0.0f, 1.0f / 60.0f);  // game paused
    EXPECT_EQ(x, 0.0f);
    EXPECT_NEAR(y, 0.5f, 1e-3f);

    float z = 0.0f;
    Tween::To([&] { return z; }, [&](float v) { z = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetTimeScale(2.0f);
    // Both clocks advance here: z at double speed covers 0.5 while x covers 0.25.
    Tick(0.25f);
    EXPECT_NEAR(z, 0.5f, 1e-3f);
    EXPECT_NEAR(x, 0.25f, 1e-3f);
}

TEST_F(TweenTest, UpdateTypesRunOnTheirOwnPass) {
    float late = 0.0f, fixed = 0.0f;
    MoveX(1.0f, 1.0f).SetEase(Ease::Linear);
    Tween::To([&] { return late; }, [&](float v) { late = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUpdate(UpdateType::Late);
    Tween::To([&] { return fixed; }, [&](float v) { fixed = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUpdate(UpdateType::Fixed);
    // Calls the manager directly because Frame would run the normal and late passes together.
    manager.Update(UpdateType::Late, 0.5f, 0.5f);
    EXPECT_EQ(x, 0.0f);
    EXPECT_NEAR(late, 0.5f, 1e-5f);
    // The fixed pass moves its own tween by its own step and leaves the late one at 0.5.
    manager.Update(UpdateType::Fixed, 0.02f, 0.02f);
    EXPECT_NEAR(fixed, 0.02f, 1e-5f);
    EXPECT_EQ(late, 0.5f);
}

TEST_F(TweenTest, DeadTargetKillsSilently) {
    auto thing = std::make_unique<Thing>();
    Thing* raw = thing.get();
    int calls = 0;
    float value = 0.0f;
    // Passing the object first ties the tween to its life.
    TweenHandle h = Tween::To(
                        raw, [&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
                        .OnUpdate([&] { ++calls; })
                        .OnComplete([&] { ++calls; })
                        .OnKill([&] { ++calls; });
    Tick(0.1f);
    const int before = calls;
    const float frozen = value;
    thing.reset();  // the setter would now touch freed memory
    Tick(1.0f);
    // The kill callback adds to the same counter, so an unchanged count means that not even OnKill
    // ran.
    EXPECT_EQ(calls, before);
    EXPECT_EQ(value, frozen);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(manager.TotalActiveTweens(), 0);

    // A bare life token works the same, also before the tween ever started.
    const LifeToken token = LifeToken::Begin();
    TweenHandle h2 = MoveX(5.0f, 1.0f).SetTarget(token).SetDelay(0.5f);
    // Ends the token during the 0.5 s delay, before the tween has read or written x.
    token.End();
    Tick(1.0f);
    EXPECT_FALSE(h2.IsActive());
    token.Release();
}

TEST_F(TweenTest, ZeroDurationTweenAndDelayedCall) {
    MoveX(3.0f, 0.0f);
    Frame(1.0f / 60.0f, 1.0f / 60.0f);
    EXPECT_EQ(x, 3.0f);

    int scaled = 0, unscaledCalls = 0;
    Tween::DelayedCall(0.5f, [&] { ++unscaledCalls; });
    Tween::DelayedCall(
        0.5f, [&] { ++scaled; }, false);
    // 40 frames give 0.67 s of unscaled time, enough for the 0.5 s call that ignores the time
    // scale, and none for the one created with false.
    for (int i = 0; i < 40; ++i) Frame(0.0f, 1.0f / 60.0f);
    EXPECT_EQ(unscaledCalls, 1);
    EXPECT_EQ(scaled, 0);
    Tick(0.6f);
    EXPECT_EQ(scaled, 1);
    // The later frames do not fire the first call again.
    EXPECT_EQ(unscaledCalls, 1);

    std::vector<float> seen;
    Tween::Float(2.0f, 4.0f, 0.1f, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
    Tick(0.2f, 0.05f);
    // Frames of 0.05 s land on the middle and the end; the start value 2 is not reported, nor is
    // anything after the end.
    EXPECT_EQ(seen, (std::vector<float>{3.0f, 4.0f}));
}
