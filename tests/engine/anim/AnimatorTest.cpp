/*
 * Drives an animator through a small state graph and checks its transitions, events, playback
 * speed and reset. Parameters set by a test are weighed on the following frames, whereas Play
 * changes the state at once. Animation events reach a recorder on the same object, which keeps
 * them in the order they fired.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Stores event names in arrival order, so tests can check both the order and the number of calls.
class EventRecorder : public Component {
public:
    std::vector<std::string> events;
    void OnAnimationEvent(const std::string& name) override { events.push_back(name); }
};

// Idle (loops, 1 s) --"Jump"--> Jump (0.5 s, once) --exit at end--> Idle; any state --"Die"--> Dead.
std::shared_ptr<AnimatorController> MakeController() {
    auto c = std::make_shared<AnimatorController>("Hero");
    c->AddTrigger("Jump").AddTrigger("Die").AddBool("isRun").AddFloat("speed");
    c->AddState("Idle", 1.0f, true).AddEvent(0.25f, "step");
    // These events sit on the two edges of the clip, where one is most easily missed or fired
    // twice.
    c->AddState("Jump", 0.5f, false).AddEvent(0.0f, "takeoff").AddEvent(0.5f, "land");
    c->AddState("Run", 0.8f, true);
    c->AddState("Dead", 1.0f, false);
    c->AddTransition("Idle", "Jump").When("Jump");
    // Exit time is a fraction of the clip, so 1.0 means after the full 0.5 s.
    c->AddTransition("Jump", "Idle").ExitTime(1.0f);
    c->AddTransition("Idle", "Run").When("isRun").When("speed", AnimatorConditionMode::Greater, 0.5f);
    c->AddAnyStateTransition("Dead").When("Die");
    return c;
}

class AnimatorTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadScene("Main", [](Scene&) {});
        SceneObject* o = E().CreateObject("hero");
        anim = o->AddComponent<Animator>();
        anim->setRuntimeAnimatorController(MakeController());
        rec = o->AddComponent<EventRecorder>();
    }
    bool InState(const std::string& s) { return anim->GetCurrentAnimatorStateInfo(0).IsName(s); }
    Animator* anim = nullptr;
    EventRecorder* rec = nullptr;
};

TEST_F(AnimatorTest, TriggerAndExitTimeTransitions) {
    RunFrames(2);
    EXPECT_TRUE(InState("Idle"));
    // A state answers to its short name and to its name with the layer in front.
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Idle"));
    anim->SetTrigger("Jump");
    RunFrames(1);
    EXPECT_TRUE(InState("Jump"));
    RunFrames(1);
    EXPECT_TRUE(InState("Jump"));  // the trigger was used up, so it does not fire again
    RunSeconds(0.5);
    EXPECT_TRUE(InState("Idle"));

    // Two conditions: both must hold.
    anim->SetBool("isRun", true);
    // speed is still 0, which is not greater than 0.5, so isRun alone must not start the run.
    RunFrames(2);
    EXPECT_TRUE(InState("Idle"));
    anim->SetFloat("speed", 1.0f);
    RunFrames(1);
    EXPECT_TRUE(InState("Run"));

    // A parameter can be addressed by the hash of its name as well as by the name. Dead is
    // reachable from any state, so this works from Run, and the trigger must read false once used.
    anim->SetTrigger(Animator::StringToHash("Die"));
    RunFrames(1);
    EXPECT_TRUE(InState("Dead"));
    EXPECT_FALSE(anim->GetBool("Die"));
}

TEST_F(AnimatorTest, EventsFireOncePerPass) {
    // The third mark would be at 2.25 s, just beyond the time run here.
    RunSeconds(2.05);  // Idle passes its 0.25 s mark at 0.25 and 1.25
    EXPECT_EQ(rec->events, (std::vector<std::string>{"step", "step"}));
    rec->events.clear();
    anim->Play("Jump");
    // Jump ends after 0.5 s and Idle then has time to pass its own mark, so more events may
    // follow; only the first two and the count of land are fixed.
    RunSeconds(1.0);  // the event at 0 fires on entry; the one at the end once; then back to Idle
    ASSERT_GE(rec->events.size(), 2u);
    EXPECT_EQ(rec->events[0], "takeoff");
    EXPECT_EQ(rec->events[1], "land");
    EXPECT_EQ(std::count(rec->events.begin(), rec->events.end(), "land"), 1);

    anim->FireEvent("manual");
    EXPECT_EQ(rec->events.back(), "manual");
}

TEST_F(AnimatorTest, PlaySpeedModesAndBadNames) {
    // The third argument is a fraction: 0.5 of the 0.8 s clip is 0.4 s in.
    anim->Play("Run", 0, 0.5f);
    EXPECT_FLOAT_EQ(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    anim->Play("Run");  // already playing: keeps its time
    EXPECT_FLOAT_EQ(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);

    anim->speed = 0.0f;
    RunFrames(5);
    EXPECT_FLOAT_EQ(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    anim->speed = 1.0f;

    // Unscaled mode ignores a stopped clock; normal mode stops with it.
    E().time().timeScale = 0.0f;
    RunFrames(6);
    EXPECT_FLOAT_EQ(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    anim->updateMode = AnimatorUpdateMode::UnscaledTime;
    // 0.4 s of a 0.8 s clip adds 0.5 to the 0.5 already reached. The result is near 1.0, not 0,
    // because normalized time keeps counting across loops.
    RunSeconds(0.4);
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f, 0.03f);
    E().time().timeScale = 1.0f;

    anim->Play("Nope");
    anim->SetBool("missing", true);
    // Each of the three bad calls logs one warning and leaves the animator in Run.
    anim->SetFloat("isRun", 1.0f);  // wrong type
    EXPECT_EQ(log_.Count(LogLevel::Warning), 3);
    EXPECT_TRUE(InState("Run"));
}

TEST_F(AnimatorTest, CrossFadeAndReenableReset) {
    anim->CrossFadeInFixedTime("Run", 0.25f);
    // Two frames are well inside the 0.25 s blend, so Run is still the next state; a further 0.3 s
    // completes it.
    RunFrames(2);
    EXPECT_TRUE(anim->IsInTransition(0));
    EXPECT_TRUE(anim->GetNextAnimatorStateInfo(0).IsName("Run"));
    RunSeconds(0.3);
    EXPECT_FALSE(anim->IsInTransition(0));
    EXPECT_TRUE(InState("Run"));

    anim->SetBool("isRun", true);
    // Switching the object off and on returns the animator to its first state and clears
    // parameters, so isRun cannot send it straight back to Run.
    anim->gameObject()->SetActive(false);
    anim->gameObject()->SetActive(true);
    EXPECT_TRUE(InState("Idle"));
    EXPECT_FALSE(anim->GetBool("isRun"));
}

}  // namespace
