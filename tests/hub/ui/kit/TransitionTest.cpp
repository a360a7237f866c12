/*
 * Opens and closes panels and checks the fade, the tweens, the events and the final active state,
 * then covers the button style lookup and the material of the scrolling pattern. Most panel tests
 * set up a panel with its clips and transition, start an open or close, and run just short of and
 * just past the expected end. Completion shows in callbacks, in the panel switching itself off and
 * in the scale its clips leave behind. Where a transition needs its clips assigned before set-up,
 * the panel is created inactive.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Shader.h"
#include "hub/ui/kit/transitions/ButtonStyleData.h"
#include "hub/ui/kit/transitions/UICanvasGroupTransition.h"
#include "hub/ui/kit/transitions/UIScrollingRotating.h"
#include "hub/ui/kit/transitions/UIStandaloneTransition.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using namespace engine;
using BosKE::Collections::TransitionEventEntry;
using BosKE::Collections::UITransitionEventType;

// The helpers keep the timing easy to work out: clips are linear and go from scale 1 to 2, so the
// scale shows directly how far a clip has run.
class TransitionTest : public uitest::UiTest {
protected:
    SceneObject* Panel(bool active) {
        // The canvas is made on the first call and shared by later panels of the same test.
        if (!canvas_) canvas_ = MakeCanvas("Canvas")->gameObject();
        SceneObject* o = MakeRect(canvas_, "Panel", {0, 0}, {400, 400})->gameObject();
        o->SetActive(active);
        return o;
    }
    TweenAnimation* ScaleClip(SceneObject* o, float duration) {
        auto* a = o->AddComponent<TweenAnimation>();
        a->animationType = TweenAnimationType::Scale;
        a->endValueV3 = {2, 2, 2};
        a->duration = duration;
        // With linear easing a clip that is half done stands at exactly 1.5, which the tests use
        // to read its progress.
        a->easeType = Ease::Linear;
        return a;
    }
    TransitionEventEntry Entry(UITransitionEventType type, std::vector<std::string>* log, std::string text) {
        TransitionEventEntry e;
        e.eventType = type;
        // The text is copied into the listener but the log is held by pointer, so the log must
        // outlive any event the panel can still fire.
        e.callback.AddListener([log, text] { log->push_back(text); });
        return e;
    }
    SceneObject* canvas_ = nullptr;
};

// With no tweens to run back, the fade alone decides the length of the close, 0.3 s. Time scale is
// zero throughout, so every completion here depends on unscaled time.
TEST_F(TransitionTest, ACloseWithoutReversibleTweensEndsAfterTheFadeOnUnscaledTime) {
    SceneObject* panel = Panel(true);
    auto* group = panel->AddComponent<CanvasGroup>();
    auto* transition = panel->AddComponent<BosKE::Collections::UICanvasGroupTransition>();
    std::vector<std::string> events;
    transition->transitionEvents = {Entry(UITransitionEventType::OnCloseStart, &events, "close start"),
                                    Entry(UITransitionEventType::OnCloseComplete, &events, "close done"),
                                    Entry(UITransitionEventType::OnOpenComplete, &events, "open done")};
    E().time().timeScale = 0.0f;  // a paused game does not hold the panel up
    bool done = false;
    transition->Close([&] { done = true; });
    // Input is cut off as soon as the close begins, not when the fade ends, so a fading panel
    // takes no more clicks.
    EXPECT_FALSE(group->interactable);
    EXPECT_FALSE(group->blocksRaycasts);
    // This stops two frames short of the 0.3 s fade. The three frames that follow end one frame
    // past it, which pins the completion to that short span.
    RunSeconds(0.3 - 2 * kFrame);
    EXPECT_FALSE(done);
    EXPECT_TRUE(panel->activeSelf());
    RunFrames(3);
    EXPECT_TRUE(done);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    // The order matters here, and the listener for a finished open must stay silent during a
    // close.
    EXPECT_EQ(events, (std::vector<std::string>{"close start", "close done"}));

    transition->Open();
    EXPECT_TRUE(panel->activeSelf());
    RunSeconds(0.35);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_EQ(events.back(), "open done");

    // An open soon after a close leaves the close's completion due: it still switches the panel off.
    transition->Close();
    RunSeconds(0.1);
    transition->Open();
    EXPECT_TRUE(panel->activeSelf());
    // This is 0.1 + 0.25 = 0.35 s after the close began, past its end at 0.3 s, so its completion
    // has arrived although the panel was opened again in between.
    RunSeconds(0.25);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(events.back(), "close done");
}

// The open lasts as long as its 1 s clip, so its callback has to wait for the tween. The close
// plays the same clip backwards at 1.25 times the speed.
TEST_F(TransitionTest, OpenPlaysTheReversibleTweensAndCloseRunsThemBackFaster) {
    // Created inactive so that its fields are set before its set-up, as a scene's are.
    SceneObject* panel2 = Panel(false);
    panel2->AddComponent<CanvasGroup>();
    auto* clip2 = ScaleClip(panel2, 1.0f);
    auto* t2 = panel2->AddComponent<BosKE::Collections::UICanvasGroupTransition>();
    t2->reversibleAnimations = {clip2};
    bool opened = false, closed = false;
    t2->Open([&] { opened = true; });
    RunSeconds(0.5);
    // Half of the 1 s clip gives 1.5. The tolerance of 0.02 is a little more than the clip moves
    // in one frame at 60 frames a second, about 0.017.
    EXPECT_NEAR(panel2->transform()->localScale().x, 1.5f, 0.02f);
    EXPECT_FALSE(opened);
    RunSeconds(0.55);
    EXPECT_TRUE(opened);
    t2->Close([&] { closed = true; });
    RunSeconds(0.7);
    EXPECT_FALSE(closed);  // 1 s backwards at 1.25 takes 0.8 s
    // 0.7 + 0.15 = 0.85 s is just past the 0.8 s the way back takes.
    RunSeconds(0.15);
    EXPECT_TRUE(closed);
    EXPECT_FLOAT_EQ(panel2->transform()->localScale().x, 1.0f);
}

TEST_F(TransitionTest, AStandalonePanelOpensOnItsFirstFrameAndEachLaterEnabling) {
    SceneObject* panel = Panel(true);
    auto* transition = panel->AddComponent<BosKE::Collections::UIStandaloneTransition>();
    // The first opening happens on a frame and not while the component is added, so one must run
    // before the state is checked.
    RunFrames(1);
    auto* group = panel->GetComponent<CanvasGroup>();
    ASSERT_NE(group, nullptr);  // added for the fade
    EXPECT_TRUE(transition->IsOpen());
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);

    // The argument chooses between an animated close, as here, and an immediate one. The panel
    // goes inactive only at the end of the fade.
    transition->PlayClose(false);
    RunSeconds(0.3);
    EXPECT_FALSE(transition->IsOpen());
    EXPECT_FALSE(panel->activeSelf());

    panel->SetActive(true);
    // No frame is run before this check: unlike the first opening, a later enabling opens the
    // panel at once.
    EXPECT_TRUE(transition->IsOpen());
    EXPECT_TRUE(group->interactable);
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
}

TEST_F(TransitionTest, AnImmediateCloseWithReversibleTweensEndsClosedAndOffInTheSameFrame) {
    SceneObject* panel = Panel(false);
    auto* clip = ScaleClip(panel, 0.5f);
    auto* transition = panel->AddComponent<BosKE::Collections::UIStandaloneTransition>();
    transition->reversibleAnimations = {clip};
    panel->SetActive(true);
    RunSeconds(0.3);
    EXPECT_TRUE(transition->IsOpen());
    // After about 0.3 s of the 0.5 s clip the scale is near 1.6, so there is a half-played tween
    // for the close to undo.
    EXPECT_GT(panel->transform()->localScale().x, 1.0f);
    // No frame runs after this call, so the state, the scale and the alpha must all be final when
    // it returns.
    transition->PlayClose(true);
    EXPECT_FALSE(transition->IsOpen());
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FLOAT_EQ(panel->transform()->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(panel->GetComponent<CanvasGroup>()->alpha(), 0.0f);
}

// Three children separate the roles: Back belongs to the shared sequence that runs both ways, On
// plays only when opening and Off only when closing.
TEST_F(TransitionTest, AStandalonePanelPlaysItsOnTweensOnlyOnOpenAndItsOffTweensOnlyOnClose) {
    SceneObject* panel = Panel(false);
    SceneObject* back = MakeRect(panel, "Back", {0, 0}, {10, 10})->gameObject();
    SceneObject* on = MakeRect(panel, "On", {0, 0}, {10, 10})->gameObject();
    SceneObject* off = MakeRect(panel, "Off", {0, 0}, {10, 10})->gameObject();
    ScaleClip(back, 0.5f);
    auto* onClip = ScaleClip(on, 0.5f);
    auto* offClip = ScaleClip(off, 0.5f);
    auto* transition = panel->AddComponent<BosKE::Collections::UIStandaloneTransition>();
    transition->autoFindInChildren = true;  // finds Back; the exclusive ones stay out of the sequence
    transition->exclusiveOnAnimations = {onClip};
    transition->exclusiveOffAnimations = {offClip};
    panel->SetActive(true);
    RunFrames(1);
    // 0.6 s is more than the 0.5 s clips need, so Back and On stand at their full scale of 2
    // before the close begins.
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(back->transform()->localScale().x, 2.0f);
    EXPECT_FLOAT_EQ(on->transform()->localScale().x, 2.0f);
    EXPECT_FLOAT_EQ(off->transform()->localScale().x, 1.0f) << "not played on open";

    transition->PlayClose(false);
    RunSeconds(0.3);
    EXPECT_TRUE(transition->IsOpen()) << "the fade is over but the sequence is still running back";
    // Running back at 1.25 for 0.3 s undoes 0.375 s of the 0.5 s clip, so Back is near 1.25,
    // between its two ends. The panel may not count as closed before this sequence has finished
    // too.
    EXPECT_GT(back->transform()->localScale().x, 1.0f);
    EXPECT_LT(back->transform()->localScale().x, 2.0f);
    EXPECT_GT(off->transform()->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(on->transform()->localScale().x, 2.0f) << "not played on close";
    RunSeconds(0.15);  // 0.5 s backwards at 1.25 takes 0.4 s
    EXPECT_FALSE(transition->IsOpen());
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FLOAT_EQ(back->transform()->localScale().x, 1.0f);
}

TEST_F(TransitionTest, StylesAreFoundByNameAndAnUnknownNameGivesAnEmptyStyle) {
    BosKE::ButtonStyleData data;
    EXPECT_TRUE(data.GetStyle("Primary").styleName.empty());
    BosKE::ButtonStyle a;
    a.styleName = "Primary";
    a.transitionType = BosKE::ButtonTransitionType::ColorTint;
    // A style without a name is stored but left out of the name list, so three styles give two
    // names.
    BosKE::ButtonStyle unnamed;
    BosKE::ButtonStyle b;
    b.styleName = "Ghost";
    data.styles = {a, unnamed, b};
    EXPECT_EQ(data.GetStyle("Primary").transitionType, BosKE::ButtonTransitionType::ColorTint);
    // An unknown name yields a default style with no transition, the same as a lookup in empty
    // data, so callers need no check for a missing result.
    EXPECT_EQ(data.GetStyle("Missing").transitionType, BosKE::ButtonTransitionType::None);
    EXPECT_EQ(data.GetStyleNames(), (std::vector<std::string>{"Primary", "Ghost"}));
}

TEST_F(TransitionTest, TheScrollingPatternHasItsOwnMaterialWhileEnabled) {
    SceneObject* canvas = MakeCanvas("Canvas")->gameObject();
    SceneObject* o = canvas->CreateChild("Pattern");
    o->SetActive(false);
    auto* raw = o->AddComponent<RawImage>();
    raw->textureName = "dots";
    auto* pattern = o->AddComponent<BosKE::UI::UIScrollingRotating>();
    o->SetActive(true);
    RunFrames(1);
    ASSERT_TRUE(raw->material);
    EXPECT_EQ(raw->material->shaderName(), "BosKE/UI/UIScrollingRotating");
    // The component makes a material of its own for the image, and the suffix on the shader's name
    // marks it as such.
    EXPECT_EQ(raw->material->name, "BosKE/UI/UIScrollingRotating (Instance)");
    EXPECT_EQ(raw->material->GetTexture("_MainTex"), "dots");
    // Neither value was set by the test. 15 and 5 are what the component passes on by default.
    EXPECT_FLOAT_EQ(raw->material->GetFloat("_RotationSpeed"), 15.0f);
    EXPECT_FLOAT_EQ(raw->material->GetVector("_Tiling").x, 5.0f);
    raw->textureName = "stripes";
    // A changed texture name reaches the material on the next frame, without switching the
    // component off and on.
    RunFrames(1);
    EXPECT_EQ(raw->material->GetTexture("_MainTex"), "stripes");

    pattern->setEnabled(false);
    // Disabling takes the material off the image, so a speed set now has nothing to act on and is
    // applied when enabling makes a new one.
    EXPECT_FALSE(raw->material);
    pattern->SetRotationSpeed(40.0f);  // stored only
    pattern->setEnabled(true);
    EXPECT_FLOAT_EQ(raw->material->GetFloat("_RotationSpeed"), 40.0f);

    // The material is made when the component is enabled, so the shader has to be gone across the
    // off and on below. It is registered again straight afterwards, before the checks, so that
    // later users of the name find it.
    Shader::Unregister("BosKE/UI/UIScrollingRotating");
    pattern->setEnabled(false);
    pattern->setEnabled(true);
    Shader::Register("BosKE/UI/UIScrollingRotating");
    EXPECT_FALSE(raw->material);
    EXPECT_TRUE(log_.Contains("UIScrollingRotating: Could not find shader 'BosKE/UI/UIScrollingRotating'"));
}

}  // namespace
