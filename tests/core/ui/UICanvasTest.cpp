/*
 * Opens and closes one UICanvas with two tween animations and checks its place among its siblings,
 * its active state and its callbacks. Time is advanced in steps that fall before and after the end
 * of the animations, since an animated close hides the screen only when the longest has finished.
 */
#include <gtest/gtest.h>

#include "core/ui/UICanvas.h"
#include "engine/tween/TweenAnimation.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class UICanvasTest : public testsupport::EngineTest {
protected:
    // The screen's own scale takes 0.3 s and its child's move 0.5 s, so a close that looked only
    // at the screen's own animation would end too early. It starts inactive and at scale zero, and
    // "Other" begins in front of it.
    void SetUp() override {
        EngineTest::SetUp();
        LoadScene("Main", [](Scene&) {});
        parent = E().CreateObject("Canvas");
        SceneObject* o = parent->CreateChild("Screen");
        screen = o->AddComponent<UICanvas>();
        auto* pop = o->AddComponent<TweenAnimation>();
        pop->animationType = TweenAnimationType::Scale;
        pop->endValueV3 = {1, 1, 1};
        pop->duration = 0.3f;
        auto* slow = o->CreateChild("Panel")->AddComponent<TweenAnimation>();
        slow->animationType = TweenAnimationType::LocalMove;
        slow->endValueV3 = {0, 100, 0};
        slow->duration = 0.5f;
        o->transform()->setLocalScale({0, 0, 0});
        o->SetActive(false);
        parent->CreateChild("Other");
        screen->ActionOpen = [this] { ++opens; };
        screen->ActionClose = [this] { ++closes; };
        screen->OnClose.Add([this] { ++closedEvents; });
    }
    SceneObject* parent = nullptr;
    UICanvas* screen = nullptr;
    int opens = 0, closes = 0, closedEvents = 0;
};

TEST_F(UICanvasTest, OpensToTheFrontAndClosesAfterTheLongestAnimation) {
    screen->Show(true, true);
    EXPECT_TRUE(screen->gameObject()->activeSelf());
    // The last of two siblings has index 1 and is drawn in front.
    EXPECT_EQ(screen->transform()->GetSiblingIndex(), 1);
    RunSeconds(0.6);
    EXPECT_EQ(screen->transform()->localScale(), Vector3(1, 1, 1));
    parent->CreateChild("Later");  // a sibling created after the open now lies in front
    screen->Show(true, true);      // already open: only brought to the front again
    EXPECT_EQ(screen->transform()->GetSiblingIndex(), 2);
    EXPECT_EQ(opens, 1);
    screen->Show(false, true);
    // ActionClose runs as soon as the close is asked, while OnClose waits for the animations to
    // end.
    EXPECT_EQ(closes, 1);
    RunSeconds(0.4);
    EXPECT_TRUE(screen->gameObject()->activeSelf());  // the 0.5 s animation still runs
    RunSeconds(0.2);
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    EXPECT_EQ(closedEvents, 1);
}

TEST_F(UICanvasTest, ReopeningDuringTheCloseAnimationKeepsTheScreenOpen) {
    screen->Show(true, true);
    RunSeconds(0.6);
    screen->Show(false, true);
    // Only 0.2 s of the 0.5 s close has passed. The second Show has to cancel the rest, or the
    // screen would vanish 0.3 s later.
    RunSeconds(0.2);
    screen->Show(true, true);
    RunSeconds(1.0);
    EXPECT_TRUE(screen->IsShow());
    EXPECT_TRUE(screen->gameObject()->activeSelf());
    EXPECT_EQ(closedEvents, 0);
}

TEST_F(UICanvasTest, ClosingWithoutAnimationAndDestroyOnClose) {
    screen->Show(true, false);
    screen->Show(false, false);
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(closedEvents, 0);  // only the animated close raises OnClose
    screen->Show(true, false);
    // The back button takes the animated way, so OnClose is raised this time.
    screen->OnBackPressed();
    RunSeconds(0.6);
    EXPECT_FALSE(screen->IsShow());
    EXPECT_EQ(closedEvents, 1);

    // The reference turns empty once the object is destroyed, whereas the plain pointer would
    // dangle, so only ref is read after the frame.
    Ref<UICanvas> ref = screen;
    screen->isDisableWhenClosed = false;
    screen->isDestroyWhenClosed = true;
    screen->Show(true, false);
    screen->Show(false, false);
    RunFrames(1);
    EXPECT_FALSE(ref);
}

}  // namespace
