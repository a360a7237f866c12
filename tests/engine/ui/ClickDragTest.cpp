/*
 * Checks how the UI decides between a click and a drag, and which object receives each. Tests
 * build a small canvas, inject pointer input at screen points and then look at click counters,
 * scroll positions or the order of recorded events. A press that moves far enough becomes a drag
 * and loses its click, even when it returns to where it began.
 */
#include "engine/ui/EventTrigger.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiFixture.h"

namespace uitest {
namespace {

class ClickDragTest : public UiTest {};

TEST_F(ClickDragTest, MovementBeyondThresholdCancelsTheClick) {
    Canvas* canvas = MakeCanvas("Canvas");
    int clicks = 0;
    MakeButton(canvas->gameObject(), "Btn", {0, 0}, {300, 300}, &clicks);
    Vector2 c = Screen({0, 0});
    struct Case {
        float move;
        int clicks;
    };
    // The limit lies between 9 and 11 pixels. The counter is reset for each case, and k.clicks is
    // the expected count, not the counter itself.
    for (Case k : {Case{0, 1}, Case{9, 1}, Case{11, 0}}) {
        clicks = 0;
        Press(c);
        MoveTo(c + Vector2(k.move, 0));
        Release(c + Vector2(k.move, 0));
        EXPECT_EQ(clicks, k.clicks) << "moved " << k.move;
    }
    // Moving away and back within the press still counts as a drag.
    clicks = 0;
    Press(c);
    MoveTo(c + Vector2(40, 0));
    MoveTo(c);
    Release(c);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ClickDragTest, PressAndReleaseMustHitTheSameHandler) {
    Canvas* canvas = MakeCanvas("Canvas");
    int a = 0, b = 0;
    MakeButton(canvas->gameObject(), "A", {-100, 0}, {100, 100}, &a);
    Button* bb = MakeButton(canvas->gameObject(), "B", {0, 0}, {100, 100}, &b);
    // Press on A, release on B (a jump, so no drag in between).
    In().InjectPointerDown(0, Screen({-100, 0}));
    In().InjectPointerUp(0, Screen({0, 0}));
    // Both events are queued before this single frame, so the press and the release are handled
    // together.
    RunFrames(1);
    // Neither button saw both halves of the click, so neither counts one.
    EXPECT_EQ(a + b, 0);
    // A child graphic of a button hands the click to the button.
    MakeImage(bb->gameObject(), "Icon", {0, 0}, {40, 40});
    EXPECT_TRUE(Ui().Click("Canvas/B/Icon"));
    EXPECT_EQ(b, 1);
    // Press and release in one frame still click.
    In().InjectPointerDown(0, Screen({-100, 0}));
    In().InjectPointerUp(0, Screen({-100, 0}));
    RunFrames(1);
    // The first click A has received, since its earlier press was released over B.
    EXPECT_EQ(a, 1);
}

TEST_F(ClickDragTest, DragBubblesToTheScrollRectBehindAButton) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* view = MakeImage(canvas->gameObject(), "Scroll", {0, 0}, {400, 400});
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    // With vertical movement alone, no inertia and no limits, the content moves exactly as far as
    // the drag, so its final position can be worked out.
    scroll->horizontal = false;
    scroll->inertia = false;
    scroll->movementType = ScrollRect::MovementType::Unrestricted;
    RectTransform* content = MakeRect(view->gameObject(), "Content", {0, 0}, {400, 1200});
    scroll->content = content;
    int clicks = 0;
    // The button fills the part of the content that is dragged. It takes the press but not the
    // drag, which passes up to the scroll rect.
    MakeButton(content->gameObject(), "Item", {0, 0}, {400, 100}, &clicks);

    // 150 px in 5 steps is 30 px a step. The first step crosses the threshold and begins the drag,
    // so the content follows the remaining 120.
    Ui().Drag("Canvas/Scroll/Content/Item", {0, 0}, {0, 150}, 5);
    EXPECT_EQ(clicks, 0);
    // The content follows the pointer from where the drag began (past the 10 px threshold).
    EXPECT_NEAR(content->anchoredPosition().y, 120, 1e-3f);
    // A tap on the moved item still clicks it.
    EXPECT_TRUE(Ui().Click("Canvas/Scroll/Content/Item"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ClickDragTest, EventTriggerAndEnterExit) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* img = MakeImage(canvas->gameObject(), "Pad", {0, 0}, {200, 200});
    auto* trigger = img->gameObject()->AddComponent<EventTrigger>();
    std::vector<std::string> got;
    // Makes a listener that appends its name to the list. The list is held by reference and must
    // outlive the trigger's events.
    auto record = [&](const char* name) { return [&got, name](BaseEventData&) { got.push_back(name); }; };
    trigger->Add(EventTriggerType::PointerEnter).AddListener(record("enter"));
    trigger->Add(EventTriggerType::PointerDown).AddListener(record("down"));
    trigger->Add(EventTriggerType::BeginDrag).AddListener(record("begin"));
    trigger->Add(EventTriggerType::Drag).AddListener(record("drag"));
    trigger->Add(EventTriggerType::EndDrag).AddListener(record("end"));
    trigger->Add(EventTriggerType::PointerUp).AddListener(record("up"));
    trigger->Add(EventTriggerType::PointerClick).AddListener(record("click"));
    trigger->Add(EventTriggerType::PointerExit).AddListener(record("exit"));
    Vector2 c = Screen({0, 0});
    // The 30 px move is enough for a drag but stays well inside the 200 px pad, so the exit event
    // comes from the release, not from leaving the area.
    Press(c);
    MoveTo(c + Vector2(30, 0));
    Release(c + Vector2(30, 0));
    // The release reports up before the end of the drag, and no click appears between them.
    EXPECT_EQ(got, (std::vector<std::string>{"enter", "down", "begin", "drag", "up", "end", "exit"}));
    got.clear();
    EXPECT_TRUE(Ui().Click("Pad"));
    // With no movement, the click takes the place of the drag events and follows up.
    EXPECT_EQ(got, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));
}

}  // namespace
}  // namespace uitest
