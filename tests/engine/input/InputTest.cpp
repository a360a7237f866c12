/*
 * Injects pointer and key events into Input and checks what it reports between and during engine
 * frames. Injected state can be read at once between frames and lasts through the next frame,
 * whose end moves it on: a press becomes held, a release disappears. Components read it in Update
 * through Input::Current, the tests through the pointer the fixture keeps. An injection made while
 * a frame runs waits until that frame is over.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;

class InputTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadScene("Main", [](Scene&) {});
        in_ = &Input::Of(E());
    }
    Input* in_ = nullptr;
};

// Records what a component sees during Update.
struct Watcher : Component {
    // Gets one entry per frame, an empty one when there was no input, so the list also shows how
    // many frames ran.
    std::vector<std::string> seen;
    void Update() override {
        Input* in = Input::Current();
        std::string s;
        if (in->GetMouseButtonDown(0)) s += "down ";
        if (in->GetMouseButton(0)) s += "held ";
        if (in->GetMouseButtonUp(0)) s += "up ";
        if (in->touchCount() > 0) {
            // The phase is used as the index, so these names must stand in the order of the enum's
            // values.
            static const char* kPhase[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
            s += kPhase[static_cast<int>(in->GetTouch(0).phase)];
        }
        seen.push_back(s);
    }
};

TEST_F(InputTest, PointerStateLastsForTheFrameItWasInjected) {
    auto* w = E().CreateObject("W")->AddComponent<Watcher>();
    in_->InjectPointerDown(0, {100, 200});
    RunFrames(1);
    in_->InjectPointerMove(0, {110, 230});
    EXPECT_EQ(in_->GetTouch(0).deltaPosition, Vector2(10, 30));  // readable until that frame ends
    RunFrames(1);
    RunFrames(1);
    in_->InjectPointerUp(0, {110, 230});
    RunFrames(2);
    // Five frames ran: press, move, no event, release and an idle one. In the release frame the
    // button is up and no longer held, while the touch is still listed as Ended.
    EXPECT_EQ(w->seen,
              (std::vector<std::string>{"down held Began", "held Moved", "held Stationary", "up Ended", ""}));
    EXPECT_EQ(in_->touchCount(), 0);
    EXPECT_EQ(in_->mousePosition(), Vector3(110, 230, 0));
    // A bad index answers a default touch with a warning.
    log_.Clear();
    EXPECT_EQ(in_->GetTouch(3).fingerId, 0);
    EXPECT_TRUE(log_.Contains("no touch at index 3"));
}

TEST_F(InputTest, MultiTouchKeysAxesAndMidFrameInjection) {
    in_->InjectPointerDown(0, {10, 10});
    in_->InjectPointerDown(1, {500, 500});
    RunFrames(1);
    in_->InjectPointerUp(1, {500, 500});
    // The lifted finger still counts until the frame that shows its end has run.
    EXPECT_EQ(in_->touchCount(), 2);
    ASSERT_NE(in_->FindTouch(0), nullptr);
    RunFrames(1);
    EXPECT_EQ(in_->touchCount(), 1);
    EXPECT_TRUE(in_->GetMouseButton(0));  // finger 0 drives the mouse; finger 1 does not

    // InjectKey presses and releases in one go: Escape reads as down now, and after one frame as
    // up and not held. LeftArrow is only pressed, so it stays held and drives the axis to -1.
    in_->InjectKey(KeyCode::Escape);
    in_->InjectKeyDown(KeyCode::LeftArrow);
    EXPECT_TRUE(in_->GetKeyDown(KeyCode::Escape));
    RunFrames(1);
    EXPECT_FLOAT_EQ(in_->GetAxisRaw("Horizontal"), -1.0f);
    EXPECT_TRUE(in_->GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(in_->GetKey(KeyCode::Escape));
    EXPECT_TRUE(in_->GetKey(KeyCode::LeftArrow));
    EXPECT_FALSE(in_->GetKeyDown(KeyCode::LeftArrow));

    // An injection while a frame runs shows in the next frame, not in the rest of this one.
    struct Injector : Component {
        bool sawInFrame = false;
        int frames = 0;
        void Update() override {
            Input* in = Input::Current();
            // Only the first Update injects, so that the second frame can show R going from down
            // to held.
            if (frames++ == 0) {
                in->InjectKeyDown(KeyCode::R);
                sawInFrame = in->GetKeyDown(KeyCode::R);
            }
        }
    };
    auto* inj = E().CreateObject("Inj")->AddComponent<Injector>();
    RunFrames(1);
    EXPECT_FALSE(inj->sawInFrame);
    EXPECT_TRUE(in_->GetKeyDown(KeyCode::R));  // ready for the next frame
    RunFrames(1);
    EXPECT_FALSE(in_->GetKeyDown(KeyCode::R));
    EXPECT_TRUE(in_->GetKey(KeyCode::R));

    in_->SetAcceleration({0.5f, -1, 0});
    EXPECT_EQ(in_->acceleration(), Vector3(0.5f, -1, 0));
    // Cleared so that the match below can only come from the unknown axis.
    log_.Clear();
    EXPECT_EQ(in_->GetAxis("Nope"), 0.0f);
    EXPECT_TRUE(log_.Contains("unknown axis"));
}

}  // namespace
