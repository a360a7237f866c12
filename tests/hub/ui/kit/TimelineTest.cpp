/*
 * Builds timelines out of tween components and runs them frame by frame, checking when each clip
 * starts, how long the built sequence is and what is left after a rewind, restart or destruction.
 * A test adds clips and other steps to an object, sets the clock origin, then starts playback
 * through the timeline, a player, a link or the sample component. Start times arrive through clip
 * callbacks that write into the fixture, so they are compared with that origin and not with engine
 * time. Messages that should or should not appear are looked up in the captured log.
 */
#include "hub/ui/kit/timeline/TimelineTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "hub/ui/kit/timeline/DOTweenCallback.h"
#include "hub/ui/kit/timeline/DOTweenFrame.h"
#include "hub/ui/kit/timeline/DOTweenLink.h"
#include "hub/ui/kit/timeline/DOTweenTimeline.h"
#include "hub/ui/kit/timeline/DOTweenTimelinePlayer.h"
#include "hub/ui/kit/timeline/DottUtils.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using namespace engine;

// Each added clip owns one slot in starts_, numbered in the order of the AddClip calls. A slot
// holds seconds since BeginClock, or -1 while its clip has not started.
class TimelineTest : public uitest::UiTest {
protected:
    // A local-move clip on the object that records when it starts.
    TweenAnimation* AddClip(SceneObject* o, float delay, float duration, int loops = 1) {
        auto* a = o->AddComponent<TweenAnimation>();
        a->animationType = TweenAnimationType::LocalMove;
        a->endValueV3 = {1, 0, 0};
        a->delay = delay;
        a->duration = duration;
        a->loops = loops;
        // The callback captures the slot number and not a pointer into the vector, because a later
        // push_back may move the elements.
        const size_t index = starts_.size();
        starts_.push_back(-1.0);
        a->onStart.Add([this, index] {
            // Only the first start is kept. Once the slot is zero or more, a further start of the
            // same clip leaves it alone.
            if (starts_[index] < 0) starts_[index] = E().time().time - startClock_;
        });
        return a;
    }
    // Call this right before playback begins. Recorded starts are differences from this moment, so
    // frames run earlier do not count.
    void BeginClock() { startClock_ = E().time().time; }

    std::vector<double> starts_;
    double startClock_ = 0;
};

// The clips with delays 0 and 0.03 form one group and start together. The longer of them lasts 2
// s, so the third clip starts at 2 + 0.2 = 2.2 s, whatever its own delay of 1 s says. Its 0.5 s
// brings the whole sequence to 2.7 s.
TEST_F(TimelineTest, SequentialGroupsStartWhenTheLongestOfThePreviousGroupEnds) {
    SceneObject* o = E().CreateObject("Timeline");
    auto* timeline = o->AddComponent<Dott::DOTweenTimeline>();
    timeline->sequential = true;
    timeline->tweenInterval = 0.2f;
    AddClip(o, 0.0f, 1.0f);
    AddClip(o, 0.03f, 2.0f);
    AddClip(o, 1.0f, 0.5f);
    RunFrames(2);  // the clips do not play by themselves beside a timeline
    // A slot that is still negative shows that its clip never started during the two frames.
    for (double s : starts_) EXPECT_LT(s, 0);

    BeginClock();
    engine::SequenceHandle seq = timeline->Play();
    EXPECT_TRUE(timeline->Play() == seq);  // a second call plays the same sequence
    EXPECT_NEAR(seq.Duration(false), 2.7f, 1e-4f);
    RunSeconds(3.0);
    // A start can only be noticed on a frame, so it may be up to one frame late. The extra 1e-6
    // absorbs rounding.
    const double frame = kFrame + 1e-6;
    EXPECT_NEAR(starts_[0], 0.0, frame);
    EXPECT_NEAR(starts_[1], 0.0, frame);
    EXPECT_NEAR(starts_[2], 2.2, frame);
}

// Three loops of 0.5 s make the first group 1.5 s long, so the next starts at 1.6 s and the total
// is 2.1 s. An endless clip has no finite length and counts as one pass: 0.5 + 0.1 = 0.6 s, and
// 1.1 s in total.
TEST_F(TimelineTest, LoopsOfAClipLengthenItsGroupButEndlessCountsOnce) {
    struct Case {
        int loops;
        float nextStart;
    };
    for (Case c : {Case{3, 1.5f + 0.1f}, Case{-1, 0.5f + 0.1f}}) {
        SCOPED_TRACE(c.loops);
        SceneObject* o = E().CreateObject("Timeline");
        auto* timeline = o->AddComponent<Dott::DOTweenTimeline>();
        timeline->sequential = true;
        timeline->tweenInterval = 0.1f;
        AddClip(o, 0.0f, 0.5f, c.loops);
        auto* next = AddClip(o, 1.0f, 0.5f);
        (void)next;
        timeline->Play();
        EXPECT_NEAR(timeline->Sequence.Duration(false), c.nextStart + 0.5f, 1e-4f);
        E().Destroy(o);
        RunFrames(1);
        // This comes after the object is destroyed, because a living clip's callback would still
        // index into the emptied vector. It also lets the next case count its slots from 0 again.
        starts_.clear();
    }
}

TEST_F(TimelineTest, DestroyingATimelineObjectTakesItsClipsAlongQuietly) {
    SceneObject* o = E().CreateObject("Timeline");
    AddClip(o, 0.0f, 1.0f);  // before the timeline in component order
    auto* timeline = o->AddComponent<Dott::DOTweenTimeline>();
    timeline->Play();
    // Only 0.2 s of the 1 s clip has played, so the object is destroyed while its sequence is
    // still running.
    RunSeconds(0.2);
    E().Destroy(o);
    RunFrames(1);
    EXPECT_FALSE(log_.Contains("inside a sequence"));
}

TEST_F(TimelineTest, ThePlayerBuildsANewSequenceWithItsLoopsAndDelay) {
    SceneObject* o = E().CreateObject("Timeline");
    // The object stays inactive until the player has its values, since activating it is what
    // starts playback here.
    o->SetActive(false);
    auto* timeline = o->AddComponent<Dott::DOTweenTimeline>();
    AddClip(o, 0.0f, 0.5f);
    AddClip(o, 0.2f, 0.5f);  // not sequential: keeps its own delay
    auto* player = o->AddComponent<Dott::DOTweenTimelinePlayer>();
    player->sequential = false;
    player->delay = 0.3f;
    player->loops = 2;
    BeginClock();
    o->SetActive(true);
    // A copy of the handle is kept so that this sequence can still be questioned after the
    // timeline has moved on to another one.
    engine::SequenceHandle first = timeline->Sequence;
    ASSERT_TRUE(first.IsActive());
    EXPECT_EQ(first.Loops(), 2);
    EXPECT_NEAR(first.Delay(), 0.3f, 1e-5f);
    // The player's delay comes on top of each clip's own: 0.3 + 0 = 0.3 s and 0.3 + 0.2 = 0.5 s.
    // Running 0.8 s covers both starts within the first loop.
    RunSeconds(0.8);
    EXPECT_NEAR(starts_[0], 0.3, kFrame + 1e-6);
    EXPECT_NEAR(starts_[1], 0.5, kFrame + 1e-6);
    // Unlike a second Play on the timeline itself, this ends the running sequence and puts a new
    // one in its place.
    player->Play();
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(timeline->Sequence.IsActive());
}

TEST_F(TimelineTest, AFrameSetsItsPropertiesAtItsMomentAndRestoresThemOnRewind) {
    uitest::UiTest::MakeCanvas("Canvas");
    SceneObject* o = E().CreateObject("Timeline");
    SceneObject* target = E().CreateObject("Target");
    SceneObject* plain = E().CreateObject("Plain");
    auto* image = target->AddComponent<Image>();
    auto* timeline = o->AddComponent<Dott::DOTweenTimeline>();
    auto* frame = o->AddComponent<Dott::DOTweenFrame>();
    frame->delay = 0.5f;
    frame->properties.clear();
    Dott::FrameProperty fade;
    fade.Target = image;
    fade.Property = Dott::PropertyType::Fade;
    fade.EndValueFloat = 0.25f;
    Dott::FrameProperty scale;
    scale.Target = image;
    scale.Property = Dott::PropertyType::Scale;
    scale.EndValueVector3 = {2, 2, 2};
    Dott::FrameProperty wrong;  // a fade on something that has no alpha
    wrong.Target = plain->AddComponent<TweenAnimation>();
    wrong.Property = Dott::PropertyType::Fade;
    Dott::FrameProperty noTarget;  // an object alone is not enough
    noTarget.TargetGameObject = plain;
    noTarget.Property = Dott::PropertyType::Active;
    // The fade that cannot act stands before the scale, so the scale check below also shows that
    // one failed property does not stop those after it.
    frame->properties = {fade, wrong, scale, noTarget};
    AddClip(o, 0.0f, 2.0f);  // keeps the sequence alive past the frame

    timeline->Play();
    // The frame's moment is 0.5 s. The first check is made at 0.4 s, before it, and the second at
    // 0.6 s, after it.
    RunSeconds(0.4);
    EXPECT_FLOAT_EQ(image->color.a, 1.0f);
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(image->color.a, 0.25f);
    EXPECT_FLOAT_EQ(target->transform()->localScale().x, 2.0f);
    EXPECT_TRUE(log_.Contains("Fade property cannot act"));
    EXPECT_TRUE(plain->activeSelf());

    // The values from before the frame come back, alpha 1 and scale 1, which means they were
    // remembered when the frame acted.
    timeline->Sequence.Rewind();
    EXPECT_FLOAT_EQ(image->color.a, 1.0f);
    EXPECT_FLOAT_EQ(target->transform()->localScale().x, 1.0f);

    // Played through the frame again and back past it.
    timeline->Sequence.Play();
    // 0.7 s forward passes the frame at 0.5 s. The 0.8 s backwards is longer than what was played,
    // so it crosses that moment again and reaches the start.
    RunSeconds(0.7);
    EXPECT_FLOAT_EQ(image->color.a, 0.25f);
    timeline->Sequence.PlayBackwards();
    RunSeconds(0.8);
    EXPECT_FLOAT_EQ(image->color.a, 1.0f);
}

TEST_F(TimelineTest, AFrameShowsItsDiamondIconDecodedOnceAndBadIconTextGivesNone) {
    SceneObject* o = E().CreateObject("Timeline");
    auto* frame = o->AddComponent<Dott::DOTweenFrame>();
    TextureRef icon = frame->CustomIcon();
    ASSERT_TRUE(icon);
    ASSERT_EQ(icon->width(), 24);
    ASSERT_EQ(icon->height(), 24);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            // This is the sum of the horizontal and vertical distances from the centre, which
            // gives a diamond. The centre of 24 pixels lies between the two middle ones, hence
            // 11.5. Pixel (11, 11) has 0.5 + 0.5 = 1 and gets the fill, (2, 11) has 9.5 + 0.5 = 10
            // and is still white border, and the corner (0, 0) has 23 and is transparent.
            const float d = std::fabs(x - 11.5f) + std::fabs(y - 11.5f);
            const Color32 expect = d <= 7.5f ? Color32{255, 196, 48, 255}
                                   : d <= 10 ? Color32{255, 255, 255, 255}
                                             : Color32{0, 0, 0, 0};
            EXPECT_EQ(icon->GetPixel32(x, y), expect) << x << "," << y;
        }
    EXPECT_EQ(frame->CustomIcon(), icon);  // decoded once
    EXPECT_TRUE(Dott::DottUtils::Cache.count(Dott::DOTweenFrame::ICON_FRAME));

    // The two bad texts fail at different stages, each with its own message: this one in the text
    // decoding, the next one only when its bytes are read as a picture. Both give an empty
    // reference.
    EXPECT_FALSE(Dott::DottUtils::ImageFromString("not an icon!"));
    EXPECT_TRUE(log_.Contains("DottUtils: an icon text is not Base64"));
    EXPECT_FALSE(Dott::DottUtils::ImageFromString("TWFu"));  // Base64, but no picture
    EXPECT_TRUE(log_.Contains("PngDecoder: cannot read the picture"));
}

// The sample loops its timeline without end, logs each callback, and takes R to restart and Space to pause.
TEST_F(TimelineTest, TheSampleLoopsItsTimelineLogsItsCallbackAndTakesItsKeys) {
    SceneObject* o = E().CreateObject("Timeline");
    // The sample gets its timeline and callback while the object is inactive, so both are set by
    // the time activation starts it.
    o->SetActive(false);
    auto* timeline = o->AddComponent<Dott::DOTweenTimeline>();
    AddClip(o, 0.0f, 0.5f);
    auto* callback = o->AddComponent<Dott::DOTweenCallback>();
    callback->delay = 0.2f;
    auto* sample = o->AddComponent<Dott::Sample::TimelineTest>();
    sample->timeline = timeline;
    sample->callback = callback;
    o->SetActive(true);
    RunFrames(1);
    engine::SequenceHandle seq = timeline->Sequence;
    ASSERT_TRUE(seq.IsActive());
    EXPECT_EQ(seq.Loops(), -1);
    RunSeconds(0.3);
    EXPECT_TRUE(log_.Contains("Callback triggered!"));
    // Together with the time before, this is more than two passes of the 0.5 s timeline, so a
    // sequence that did not loop would have ended.
    RunSeconds(1.0);
    EXPECT_TRUE(seq.IsActive()) << "it loops without end";
    auto& input = engine::Input::Of(E());
    input.InjectKey(engine::KeyCode::Space);
    // An injected key takes effect on the next frame, so the paused position is read only after
    // one has run.
    RunFrames(1);
    const float paused = seq.Elapsed();
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(seq.Elapsed(), paused);
    input.InjectKey(engine::KeyCode::Space);
    RunSeconds(0.2);
    EXPECT_GT(seq.Elapsed(), paused);
    input.InjectKey(engine::KeyCode::R);
    RunFrames(1);
    // More than a second had been played by then, so a value this small can only come from a
    // restart.
    EXPECT_LT(seq.Elapsed(), 0.1f) << "R starts it again";
}

TEST_F(TimelineTest, ALinkPlaysItsTimelineAndALoopOfLinksIsCutWithAnError) {
    SceneObject* a = E().CreateObject("A");
    SceneObject* b = E().CreateObject("B");
    auto* ta = a->AddComponent<Dott::DOTweenTimeline>();
    auto* tb = b->AddComponent<Dott::DOTweenTimeline>();
    AddClip(b, 0.0f, 0.7f);
    auto* linkToB = a->AddComponent<Dott::DOTweenLink>();
    linkToB->timeline = tb;
    linkToB->delay = 0.25f;
    // The link is as long as the timeline it points to. Its own delay of 0.25 s is not part of
    // this.
    EXPECT_NEAR(linkToB->Duration(), 0.7f, 1e-5f);
    EXPECT_EQ(linkToB->Label(), "\u21aa B");

    BeginClock();
    ta->Play();
    RunSeconds(0.5);
    // B's clip has no delay of its own, so it starts when the link does, 0.25 s into A.
    EXPECT_NEAR(starts_[0], 0.25, kFrame + 1e-6);

    // B links back to A: measuring and building end instead of recursing.
    SceneObject* c = E().CreateObject("C");
    SceneObject* d = E().CreateObject("D");
    auto* tc = c->AddComponent<Dott::DOTweenTimeline>();
    auto* td = d->AddComponent<Dott::DOTweenTimeline>();
    tc->sequential = true;
    auto* cToD = c->AddComponent<Dott::DOTweenLink>();
    cToD->timeline = td;
    auto* dToC = d->AddComponent<Dott::DOTweenLink>();
    dToC->timeline = tc;
    AddClip(d, 0.0f, 0.4f);
    // The way from D back to C adds no length, so only D's clip of 0.4 s counts. The cut is
    // reported in the log.
    EXPECT_NEAR(cToD->Duration(), 0.4f, 1e-5f);
    EXPECT_TRUE(log_.Contains("leads back"));
    // Building follows the same ring of links as measuring, and it too must end, with a playable
    // sequence of 0.4 s.
    engine::SequenceHandle seq = tc->Play();
    EXPECT_TRUE(seq.IsActive());
    EXPECT_NEAR(seq.Duration(false), 0.4f, 1e-4f);
}

}  // namespace
