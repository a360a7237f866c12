/*
 * Builds a small skeleton in code and checks skins, track callbacks, time scales, the two skeleton
 * components and the simpler clip player. Skins decide which region a slot shows, while an
 * AnimationState advances tracks and reports each change to its listeners. Some tests step the
 * state by hand for exact times; the component tests let the engine's frames do it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// A figure with a body slot and a hair slot; skins "body", "hair/1", "hair/2"; animations idle (1 s, an
// event at 0.5), jump (0.4 s) and wave (0.6 s).
SkeletonDataAsset MakeData() {
    auto d = std::make_shared<SkeletonData>("kid");
    // AddSlot returns the index by which the skins below refer to the slot.
    int body = d->AddSlot("body", 0, "body");
    int hair = d->AddSlot("hair", 0, "hair");
    // Skins store their attachments under the same slot and name, so changing the skin swaps the
    // region behind that name. The default skin has nothing for the hair slot, which therefore
    // starts out bare.
    d->AddSkin("default").SetAttachment(body, "body", {"body", "body_plain"});
    d->AddSkin("body").SetAttachment(body, "body", {"body", "body_red"});
    d->AddSkin("hair/1").SetAttachment(hair, "hair", {"hair", "hair_short"});
    d->AddSkin("hair/2").SetAttachment(hair, "hair", {"hair", "hair_long"});
    d->AddAnimation("idle", 1.0f).AddEvent(0.5f, "blink");
    d->AddAnimation("jump", 0.4f);
    d->AddAnimation("wave", 0.6f);
    return d;
}

// Gives a dash both for an unknown slot and for a slot with nothing attached, so callers can
// compare without a null check.
std::string RegionOf(Skeleton& s, const std::string& slot) {
    Slot* sl = s.FindSlot(slot);
    return sl && sl->attachment ? sl->attachment->regionName : std::string("-");
}

class SkeletonTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadScene("Main", [](Scene&) {});
    }
    // Records every listener call of the state as "what:animation".
    void Listen(AnimationState& st) {
        st.Start += [this](TrackEntry* e) { calls.push_back("start:" + e->animationName()); };
        st.Interrupt += [this](TrackEntry* e) { calls.push_back("interrupt:" + e->animationName()); };
        st.End += [this](TrackEntry* e) { calls.push_back("end:" + e->animationName()); };
        st.Complete += [this](TrackEntry* e) { calls.push_back("complete:" + e->animationName()); };
        st.Event += [this](TrackEntry*, const SkeletonEvent& ev) { calls.push_back("event:" + ev.name); };
    }
    // One list for all the callbacks, so their order relative to each other can be compared.
    std::vector<std::string> calls;
};

TEST_F(SkeletonTest, SkinsCombineAndSlotsReset) {
    Skeleton s(MakeData());
    EXPECT_EQ(RegionOf(s, "body"), "body_plain");  // from the default skin
    EXPECT_EQ(RegionOf(s, "hair"), "-");

    SkeletonDataAsset data = s.data();
    Skin combined("combined");
    combined.AddSkin(*data->FindSkin("body"));
    combined.AddSkin(*data->FindSkin("hair/1"));
    combined.AddSkin(*data->FindSkin("hair/2"));  // a later skin wins for the same slot
    s.SetSkin(combined);
    // Applies the attachments of the skin just set to the slots.
    s.SetSlotsToSetupPose();
    EXPECT_EQ(RegionOf(s, "body"), "body_red");
    EXPECT_EQ(RegionOf(s, "hair"), "hair_long");

    // Colour and attachment are both altered, so the reset has to restore both: the long hair and
    // white.
    s.FindSlot("hair")->color = Color::red();
    EXPECT_TRUE(s.SetAttachment("hair", ""));
    EXPECT_EQ(RegionOf(s, "hair"), "-");
    s.SetSlotsToSetupPose();
    EXPECT_EQ(RegionOf(s, "hair"), "hair_long");
    EXPECT_EQ(s.FindSlot("hair")->color, Color::white());

    // An unknown skin, attachment and slot are each refused with one error, and the combined skin
    // stays in use.
    EXPECT_FALSE(s.SetSkin("nope"));
    EXPECT_FALSE(s.SetAttachment("hair", "hat"));
    EXPECT_FALSE(s.SetAttachment("tail", "hair"));
    EXPECT_EQ(log_.Count(LogLevel::Error), 3);
    EXPECT_EQ(s.skin()->name(), "combined");
}

TEST_F(SkeletonTest, TrackCallbacksInOrderWithLoopsAndQueue) {
    AnimationState st(MakeData());
    Listen(st);
    TrackEntryRef idle = st.SetAnimation(0, "idle", true);
    int entryCompletes = 0;
    idle->Complete += [&](TrackEntry*) { ++entryCompletes; };
    // 0.125 has an exact binary form, so the steps add up without rounding. Passes complete at 1 s
    // and 2 s, and the blink falls at 0.5, 1.5 and, on the very last step, 2.5 s.
    for (int i = 0; i < 20; ++i) st.Update(0.125f);  // 2.5 s: two full passes
    EXPECT_EQ(entryCompletes, 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"start:idle", "event:blink", "complete:idle", "event:blink",
                                               "complete:idle", "event:blink"}));
    calls.clear();

    // Queued after the loop: starts when the current pass completes (at 3 s), plays once, then wave.
    st.AddAnimation(0, "jump", false, 0.0f);
    st.AddAnimation(0, "wave", false, 0.0f);
    // Five more steps lead to 3.125 s, just past the end of the third pass, so jump has taken
    // over.
    for (int i = 0; i < 5; ++i) st.Update(0.125f);
    EXPECT_EQ(st.GetCurrent(0)->animationName(), "jump");
    // Another second is enough for the rest of jump, 0.4 s long, and then the 0.6 s of wave. Each
    // handover reports complete, interrupt and end of the old entry before the start of the new
    // one.
    for (int i = 0; i < 8; ++i) st.Update(0.125f);
    EXPECT_EQ(calls, (std::vector<std::string>{"complete:idle", "interrupt:idle", "end:idle", "start:jump",
                                               "complete:jump", "interrupt:jump", "end:jump", "start:wave",
                                               "complete:wave"}));
    // A non-looping entry stays current after it completes.
    EXPECT_EQ(st.GetCurrent(0)->animationName(), "wave");
    calls.clear();
    // Clearing gives an end call but no interrupt, since no other entry takes over.
    st.ClearTracks();
    EXPECT_EQ(calls, (std::vector<std::string>{"end:wave"}));
    EXPECT_EQ(st.GetCurrent(0), nullptr);
}

TEST_F(SkeletonTest, TimeScalesAndUnknownNames) {
    AnimationState st(MakeData());
    TrackEntryRef e = st.SetAnimation(0, "idle", true);
    e->TimeScale = 2.0f;
    st.TimeScale = 0.5f;
    // Both scales multiply the step: 0.3 times 0.5 times 2 is 0.3.
    st.Update(0.3f);
    EXPECT_FLOAT_EQ(e->TrackTime, 0.3f);
    // An unknown name returns null and leaves the playing entry untouched.
    EXPECT_EQ(st.SetAnimation(0, "fly", true), nullptr);
    EXPECT_EQ(st.GetCurrent(0), e);
    EXPECT_TRUE(log_.Contains("animation not found: fly"));
}

TEST_F(SkeletonTest, ComponentsAdvanceWithGameTime) {
    SceneObject* o = E().CreateObject("kid");
    auto* sa = o->AddComponent<SkeletonAnimation>();
    EXPECT_EQ(sa->state(), nullptr);  // no data yet
    sa->skeletonDataAsset = MakeData();
    sa->startingAnimation = "idle";
    sa->loop = true;
    sa->timeScale = 2.0f;
    // With the asset set, state() works without a frame having run, and the starting animation is
    // already on its track.
    ASSERT_NE(sa->state(), nullptr);
    EXPECT_EQ(sa->AnimationName(), "idle");
    // At a time scale of 2, half a second of game time moves the track by one second.
    RunSeconds(0.5);
    EXPECT_NEAR(sa->state()->GetCurrent(0)->TrackTime, 1.0f, 0.02f);

    auto* sg = E().CreateObject("ui kid")->AddComponent<SkeletonGraphic>();
    sg->skeletonDataAsset = MakeData();
    sg->unscaledTime = true;
    sg->state()->SetAnimation(0, "wave", false);
    // Game time stops for both figures, but the graphic uses unscaled time. It moves on 0.5 s,
    // still within the 0.6 s of wave, while the other stays at 1.0.
    E().time().timeScale = 0.0f;
    RunSeconds(0.5);
    EXPECT_NEAR(sg->state()->GetCurrent(0)->TrackTime, 0.5f, 0.02f);
    EXPECT_NEAR(sa->state()->GetCurrent(0)->TrackTime, 1.0f, 0.02f);  // scaled time stood still
}

TEST_F(SkeletonTest, LegacyAnimationPlaysClips) {
    auto* a = E().CreateObject("door")->AddComponent<Animation>();
    a->AddClip({"open", 0.5f});
    // The loop mode is given explicitly; the clip above goes without it and stops after one pass.
    a->AddClip({"spin", 0.2f, AnimationWrapMode::Loop});
    RunFrames(1);
    EXPECT_TRUE(a->IsPlaying("open"));  // the first clip plays on its own
    RunSeconds(0.6);
    EXPECT_FALSE(a->isPlaying());
    EXPECT_TRUE(a->Play("spin"));
    // Five times the length of the clip, so only looping keeps it playing.
    RunSeconds(1.0);
    EXPECT_TRUE(a->IsPlaying("spin"));
    EXPECT_FALSE(a->Play("close"));
}

}  // namespace
