#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "tests/engine/ui/UiFixture.h"

namespace uitest {
namespace {

class RaycastTest : public UiTest {
protected:
    SceneObject* TopHit(Vector2 p) {
        Canvas::ForceUpdateCanvases(E());
        RaycastResult r = Events().RaycastTop(p);
        return r.gameObject.get();
    }
};

TEST_F(RaycastTest, DrawOrderDecidesTheHit) {
    Canvas* low = MakeCanvas("Low", 0);
    Canvas* high = MakeCanvas("High", 5);
    Image* back = MakeImage(high->gameObject(), "Back", {0, 0}, {300, 300});
    Image* front = MakeImage(high->gameObject(), "Front", {0, 0}, {100, 100});  // later sibling: on top
    Image* under = MakeImage(low->gameObject(), "Under", {0, 0}, {500, 500});
    EXPECT_EQ(TopHit(Screen({0, 0})), front->gameObject());
    EXPECT_EQ(TopHit(Screen({120, 0})), back->gameObject());
    EXPECT_EQ(TopHit(Screen({200, 0})), under->gameObject());  // only the lower canvas covers it
    EXPECT_EQ(TopHit(Screen({400, 0})), nullptr);

    // Sorting order beats hierarchy order; raising the low canvas puts it on top.
    low->sortingOrder = 10;
    EXPECT_EQ(TopHit(Screen({0, 0})), under->gameObject());
    // Hidden, non-target and culled graphics let the ray through.
    under->gameObject()->SetActive(false);
    EXPECT_EQ(TopHit(Screen({0, 0})), front->gameObject());
    front->raycastTarget = false;
    EXPECT_EQ(TopHit(Screen({0, 0})), back->gameObject());
    back->canvasRenderer().cull = true;
    EXPECT_EQ(TopHit(Screen({0, 0})), nullptr);
    // A canvas without a raycaster never receives pointer events.
    back->canvasRenderer().cull = false;
    high->GetComponent<GraphicRaycaster>()->setEnabled(false);
    EXPECT_EQ(TopHit(Screen({0, 0})), nullptr);
}

TEST_F(RaycastTest, CanvasGroupsBlockPassAndLock) {
    Canvas* canvas = MakeCanvas("Canvas");
    int clicks = 0;
    Button* button = MakeButton(canvas->gameObject(), "Btn", {0, 0}, {200, 100}, &clicks);
    Image* blocker = MakeFullScreen(canvas->gameObject(), "Blocker");
    auto* blockerGroup = blocker->gameObject()->AddComponent<CanvasGroup>();
    blocker->color = Color::clear();  // invisible, still blocking

    EXPECT_FALSE(Ui().Click("Btn"));
    EXPECT_EQ(clicks, 0);

    blockerGroup->blocksRaycasts = false;  // rays pass through the overlay
    EXPECT_TRUE(Ui().Click("Btn"));
    EXPECT_EQ(clicks, 1);

    // A non-interactable group above the button: the click lands but does nothing.
    SceneObject* panel = canvas->gameObject()->CreateChild("Panel");
    panel->AddComponent<RectTransform>();
    button->transform()->SetParent(panel->transform(), true);
    auto* group = panel->AddComponent<CanvasGroup>();
    group->interactable = false;
    EXPECT_FALSE(Ui().Click("Canvas/Panel/Btn"));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->IsInteractable());
    // A nested group that ignores its parents restores interaction; alphas multiply otherwise.
    auto* inner = button->gameObject()->AddComponent<CanvasGroup>();
    inner->setAlpha(0.5f);
    group->setAlpha(0.5f);
    EXPECT_NEAR(CanvasGroup::EffectiveAlpha(button->gameObject()), 0.25f, 1e-5f);
    inner->ignoreParentGroups = true;
    EXPECT_TRUE(Ui().Click("Canvas/Panel/Btn"));
    EXPECT_EQ(clicks, 2);
    EXPECT_NEAR(CanvasGroup::EffectiveAlpha(button->gameObject()), 0.5f, 1e-5f);
}

TEST_F(RaycastTest, MasksClipChildren) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* viewport = MakeImage(canvas->gameObject(), "Viewport", {0, 0}, {200, 200});
    viewport->gameObject()->AddComponent<Mask>();
    viewport->raycastTarget = false;
    Image* item = MakeImage(viewport->gameObject(), "Item", {150, 0}, {200, 100});  // x 50..250
    EXPECT_EQ(TopHit(Screen({80, 0})), item->gameObject());
    EXPECT_EQ(TopHit(Screen({150, 0})), nullptr);  // outside the mask
    MakeImage(viewport->gameObject(), "Gone", {600, 0}, {50, 50});
    EXPECT_FALSE(Ui().IsVisible("Canvas/Viewport/Gone"));
    EXPECT_TRUE(Ui().IsVisible("Canvas/Viewport/Item"));
}

TEST_F(RaycastTest, PointerOverUiAndWorldObjects) {
    Canvas* canvas = MakeCanvas("Canvas");
    MakeImage(canvas->gameObject(), "Panel", {0, 500}, {400, 200});

    // A world object found by a resolver covering the lower half of the screen.
    struct Probe : Component {
        std::vector<std::string> calls;
        void OnMouseDown() override { calls.push_back("down"); }
        void OnMouseUp() override { calls.push_back("up"); }
        void OnMouseUpAsButton() override { calls.push_back("button"); }
        void OnMouseEnter() override { calls.push_back("enter"); }
        void OnMouseExit() override { calls.push_back("exit"); }
        void OnMouseDrag() override { calls.push_back("drag"); }
    };
    SceneObject* box = E().CreateObject("Box");
    auto* probe = box->AddComponent<Probe>();
    Events().AddWorldPointerResolver([box](Vector2 p) { return p.y < 1400 ? box : nullptr; });

    Vector2 overUi = Screen({0, 500});
    Press(overUi);
    EXPECT_TRUE(Events().IsPointerOverGameObject(0));
    EXPECT_TRUE(Events().IsPointerOverGameObject());
    Release(overUi);
    EXPECT_TRUE(probe->calls.empty());  // the UI covers the world object

    Press({540, 300});
    EXPECT_FALSE(Events().IsPointerOverGameObject(0));
    RunFrames(1);
    Release({545, 300});
    EXPECT_EQ(probe->calls,
              (std::vector<std::string>{"enter", "down", "drag", "drag", "up", "button", "exit"}));
    EXPECT_TRUE(Ui().Click("Box"));

    // Released off the object: up, but no button release.
    probe->calls.clear();
    Press({540, 300});
    MoveTo({540, 1500});
    Release({540, 1500});
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"enter", "down", "drag", "exit", "drag", "up"}));
}

}  // namespace
}  // namespace uitest
