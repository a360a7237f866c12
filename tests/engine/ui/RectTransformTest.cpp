/*
 * Checks how a rectangle's size and local position come out of its anchors, pivot, size delta and
 * anchored position, and that they stay right when something around it changes. Some tests compare
 * single placements with hand-worked numbers. Two others alter parents, pivots or the tree itself:
 * one reads the rectangles straight after each change, the other runs frames and then looks for
 * placements left behind. The rest cover moves made through the transform, screen points and
 * canvas scaling.
 */
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "tests/engine/ui/UiFixture.h"

namespace uitest {
namespace {

class RectTransformTest : public UiTest {};

TEST_F(RectTransformTest, RectAndPlacementFollowAnchorsAndPivot) {
    // Parent 400 x 200 centred at the canvas origin.
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* parent = MakeRect(canvas->gameObject(), "Parent", {0, 0}, {400, 200});
    struct Case {
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
        Rect rect;      // expected local rect
        Vector2 local;  // expected local position in the parent
    };
    // Size is the anchor span plus sizeDelta, and the local position is the anchor point plus the
    // anchored position, measured from the parent's centre. In the third row the width is 400 - 40
    // = 360, which a pivot of 0.5 starts at -180, and y is -100 + 10 = -90.
    const Case cases[] = {
        // Centred point anchors: the rect hangs around the pivot.
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {10, 20}, {-50, -25, 100, 50}, {10, 20}},
        // Top-right corner anchor, pivot at the corner of the child.
        {{1, 1}, {1, 1}, {1, 1}, {100, 50}, {-5, -5}, {-100, -50, 100, 50}, {195, 95}},
        // Stretched horizontally with 20 px insets, bottom anchored.
        {{0, 0}, {1, 0}, {0.5f, 0}, {-40, 30}, {0, 10}, {-180, 0, 360, 30}, {0, -90}},
        // Full stretch.
        {{0, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0, 400, 200}, {-200, -100}},
    };
    for (const Case& c : cases) {
        RectTransform* rt = MakeRect(parent->gameObject(), "Child", {0, 0}, {0, 0});
        rt->setAnchors(c.anchorMin, c.anchorMax);
        rt->setPivot(c.pivot);
        rt->setSizeDelta(c.sizeDelta);
        rt->setAnchoredPosition(c.anchored);
        Rect r = rt->rect();
        EXPECT_NEAR(r.x, c.rect.x, 1e-3f);
        EXPECT_NEAR(r.y, c.rect.y, 1e-3f);
        EXPECT_NEAR(r.width, c.rect.width, 1e-3f);
        EXPECT_NEAR(r.height, c.rect.height, 1e-3f);
        ExpectNear(Vector2(rt->transform()->localPosition()), c.local);
    }
}

TEST_F(RectTransformTest, OffsetsInsetsAndParentResize) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* parent = MakeRect(canvas->gameObject(), "Parent", {0, 0}, {400, 200});
    RectTransform* rt = MakeRect(parent->gameObject(), "Child", {0, 0}, {0, 0});
    rt->setAnchors({0, 0}, {1, 1});
    rt->setOffsetMin({10, 20});
    rt->setOffsetMax({-30, -40});
    // The anchors span the whole parent, so the offsets act as insets: 400 - 10 - 30 and 200 - 20
    // - 40.
    EXPECT_NEAR(rt->rect().width, 360, 1e-3f);
    EXPECT_NEAR(rt->rect().height, 140, 1e-3f);
    ExpectNear(rt->offsetMin(), {10, 20});
    ExpectNear(rt->offsetMax(), {-30, -40});

    // Docked to the top edge: 50 px tall, 15 px below the top.
    RectTransform* bar = MakeRect(parent->gameObject(), "Bar", {0, 0}, {400, 10});
    bar->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 15, 50);
    Vector3 c[4];
    bar->GetWorldCorners(c);
    EXPECT_NEAR(c[1].y, 960 + 100 - 15, 1e-3f);  // top edge in screen pixels
    EXPECT_NEAR(c[0].y, 960 + 100 - 65, 1e-3f);

    // A corner-anchored child keeps its distance to the corner when the parent grows.
    RectTransform* corner = MakeRect(parent->gameObject(), "Corner", {0, 0}, {20, 20});
    corner->setAnchors({1, 1}, {1, 1});
    corner->setAnchoredPosition({-10, -10});
    parent->setSizeDelta({600, 300});
    RunFrames(1);
    // The parent's corner moves from (200, 100) to (300, 150), and the child stays 10 inside it.
    ExpectNear(Vector2(corner->transform()->localPosition()), {290, 140});
    ExpectNear(corner->anchoredPosition(), {-10, -10});
    // The anchors still span the parent's 600, so a width of 100 takes a size delta of -500.
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_NEAR(rt->rect().width, 100, 1e-3f);
}

// A rectangle is measured once and kept: whatever changes what it is measured against is seen at once, with
// no frame in between.
TEST_F(RectTransformTest, AKeptRectangleFollowsEveryChangeItIsMeasuredAgainst) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* outer = MakeRect(canvas->gameObject(), "Outer", {0, 0}, {400, 300});
    RectTransform* other = MakeRect(canvas->gameObject(), "Other", {0, 0}, {200, 100});
    auto stretched = [](SceneObject* parent, const char* name, float inset) {
        // The inset comes off both sides, which holds once the anchors are stretched on the next
        // line.
        RectTransform* rt = MakeRect(parent, name, {0, 0}, {-2 * inset, -2 * inset});
        rt->setAnchors({0, 0}, {1, 1});
        return rt;
    };
    RectTransform* inner = stretched(outer->gameObject(), "Inner", 10);
    RectTransform* leaf = stretched(inner->gameObject(), "Leaf", 0);
    SceneObject* plain = other->gameObject()->CreateChild("Plain");
    RectTransform* under = stretched(plain, "Under", 0);
    // These reads also get the rectangles measured and kept before the changes start; without them
    // a stale value could not show up later.
    EXPECT_NEAR(leaf->rect().width, 380, 1e-3f);
    EXPECT_NEAR(under->rect().width, 0, 1e-3f);  // a parent without a rectangle gives none

    // The changes add up in order, each one applied to the tree the last one left.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"the grandparent grows",
         [&] {
             outer->setSizeDelta({600, 300});
         }},
        {"the parent moves to another", [&] { inner->transform()->SetParent(other->transform(), false); }},
        {"the parent's rectangle is destroyed", [&] { E().Destroy(inner); }},
        {"a parent gains a rectangle (of the default size)", [&] { plain->AddComponent<RectTransform>(); }},
    };
    // Leaf follows Inner, which is 20 narrower than its parent: 600 - 20, then 200 - 20. Once
    // Inner has no rectangle, Leaf has nothing to measure against and drops to 0. Under stays at 0
    // until Plain gains a rectangle, whose default width is 100.
    const float leafWidth[] = {580, 180, 0, 0};
    const float underWidth[] = {0, 0, 0, 100};
    for (size_t i = 0; i < std::size(changes); ++i) {
        changes[i].second();
        EXPECT_NEAR(leaf->rect().width, leafWidth[i], 1e-3f) << changes[i].first;
        EXPECT_NEAR(under->rect().width, underWidth[i], 1e-3f) << changes[i].first;
    }
}

// After a frame every placement is written: syncing each rectangle again, top down, moves nothing. Each
// case changes what a rectangle is measured against in a way its own setters do not see.
TEST_F(RectTransformTest, AFrameLeavesEveryPlacementInSyncWhateverChanged) {
    struct Tree {
        RectTransform* outer;
        RectTransform* inner;
        RectTransform* leaf;
        RectTransform* other;
    };
    // Uneven anchors, a size delta and an off-centre pivot make the placement depend on both the
    // size and the pivot of the parent. Inside the 600 x 500 Outer, Inner is 0.8 * 600 - 10 = 470
    // by 0.5 * 500 - 6 = 244.
    auto stretch = [](RectTransform* rt) {
        rt->setAnchors({0.1f, 0.2f}, {0.9f, 0.7f});
        rt->setSizeDelta({-10, -6});
        rt->setPivot({0.2f, 0.8f});
    };
    const std::vector<std::pair<std::string, std::function<void(Tree&)>>> cases = {
        {"outer resized",
         [](Tree& t) {
             t.outer->setSizeDelta({333, 222});
         }},
        {"outer pivot",
         [](Tree& t) {
             // The size stays the same, but local positions are measured from the parent's pivot,
             // so the child's must be rewritten.
             t.outer->setPivot({0, 1});
         }},
        {"screen resized", [this](Tree&) { E().screen().SetSize(800, 1200); }},
        {"reparented", [](Tree& t) { t.inner->transform()->SetParent(t.other->transform(), false); }},
        {"resized while asleep",
         [this](Tree& t) {
             // The resize falls in a frame where Inner is inactive, so the frame after waking has
             // to catch up with it.
             t.inner->gameObject()->SetActive(false);
             RunFrames(1);
             t.outer->setSizeDelta({150, 90});
             RunFrames(1);
             t.inner->gameObject()->SetActive(true);
         }},
        {"rectangle taken off the middle", [this](Tree& t) { E().DestroyImmediate(t.inner); }},
    };
    for (const auto& [name, change] : cases) {
        // The screen case leaves another size behind, so each case starts by putting this one
        // back.
        E().screen().SetSize(1080, 1920);
        Canvas* canvas = MakeCanvas("Canvas");
        Tree t;
        t.outer = MakeRect(canvas->gameObject(), "Outer", {30, 40}, {600, 500});
        t.other = MakeRect(canvas->gameObject(), "Other", {-50, 0}, {200, 900});
        t.inner = MakeRect(t.outer->gameObject(), "Inner", {0, 0}, {0, 0});
        stretch(t.inner);
        t.leaf = MakeRect(t.inner->gameObject(), "Leaf", {0, 0}, {0, 0});
        stretch(t.leaf);
        t.leaf->setAnchoredPosition({7, -3});
        RunFrames(1);
        change(t);
        RunFrames(1);
        std::vector<SceneObject*> order{canvas->gameObject()};
        // The list grows while it is walked, hence the index: push_back may move the storage and
        // break iterators. Parents land before their children, so each Sync measures against a
        // parent already synced.
        for (size_t i = 0; i < order.size(); ++i)
            for (auto& ch : order[i]->children())
                if (ch->IsAlive()) order.push_back(ch.get());
        for (SceneObject* o : order) {
            Vector3 before = o->transform()->localPosition();
            if (auto* rt = o->GetComponent<RectTransform>()) rt->Sync();
            Vector3 after = o->transform()->localPosition();
            EXPECT_NEAR(before.x, after.x, 1e-4f) << name << " " << o->name();
            EXPECT_NEAR(before.y, after.y, 1e-4f) << name << " " << o->name();
        }
        E().DestroyImmediate(canvas->gameObject());
    }
}

TEST_F(RectTransformTest, MovingTheTransformUpdatesAnchoredPosition) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* rt = MakeRect(canvas->gameObject(), "Panel", {0, 0}, {100, 100});
    rt->setAnchors({0, 1}, {0, 1});
    rt->setAnchoredPosition({60, -60});
    // A tween writes the local position directly.
    Vector3 lp = rt->transform()->localPosition();
    rt->transform()->setLocalPosition({lp.x + 25, lp.y, lp.z});
    ExpectNear(rt->anchoredPosition(), {85, -60});
    rt->transform()->setPosition({540, 960, 0});  // the screen centre
    // The anchor is the canvas's top-left corner, so the centre lies 540 right of it and 960
    // below.
    ExpectNear(rt->anchoredPosition(), {540, -960});
}

TEST_F(RectTransformTest, ScreenPointHelpers) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* rt = MakeRect(canvas->gameObject(), "Box", {100, 0}, {200, 100});
    rt->transform()->setLocalScale({2, 2, 1});
    // Box covers x 440..840, y 860..1060 on screen.
    EXPECT_TRUE(RectTransform::RectangleContainsScreenPoint(rt, {445, 865}));
    // Unscaled, the box would span x 540..740, so the hit at 445 shows that scale counts; 435 is 5
    // pixels past the left edge.
    EXPECT_FALSE(RectTransform::RectangleContainsScreenPoint(rt, {435, 960}));
    Vector2 local;
    ASSERT_TRUE(RectTransform::ScreenPointToLocalPointInRectangle(rt, {840, 1060}, nullptr, local));
    // The point is (200, 100) pixels from the box's centre at (640, 960), and the scale of 2
    // halves that.
    ExpectNear(local, {100, 50});
}

TEST_F(RectTransformTest, CanvasScalerFactor) {
    struct Case {
        int w, h;
        float match;
        float factor;
    };
    // The factor blends the width and height ratios to a 1080 x 1920 reference: match 0 takes the
    // width ratio, 1 the height ratio, and 0.5 the square root of their product. For 1440 x 1920
    // the ratios are 1.333 and 1, which gives 1.333, 1 and about 1.155.
    const Case cases[] = {
        {1080, 1920, 0.0f, 1.0f},
        {540, 960, 0.5f, 0.5f},
        {1440, 1920, 0.0f, 1440.0f / 1080.0f},
        {1440, 1920, 1.0f, 1.0f},
        {1440, 1920, 0.5f, std::sqrt(1440.0f / 1080.0f)},
    };
    for (const Case& c : cases) {
        E().screen().SetSize(c.w, c.h);
        Canvas* canvas = MakeCanvas("Scaled");
        auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
        scaler->matchWidthOrHeight = c.match;
        // No frame runs here, so the factor is brought up to date by hand before it is read.
        canvas->UpdateRoot();
        EXPECT_NEAR(canvas->scaleFactor(), c.factor, 1e-4f) << c.w << "x" << c.h << " match " << c.match;
        Rect r = canvas->rectTransform()->rect();
        EXPECT_NEAR(r.width * c.factor, static_cast<float>(c.w), 1e-2f);
        EXPECT_NEAR(r.height * c.factor, static_cast<float>(c.h), 1e-2f);
        E().Destroy(canvas->gameObject());
    }
    // A top-left anchored child sits at the screen's top-left corner at any scale.
    E().screen().SetSize(720, 1280);
    // 720 x 1280 is two thirds of the reference both ways, so the factor is 2 / 3 whatever the
    // match value.
    Canvas* canvas = MakeCanvas("Scaled");
    canvas->gameObject()->AddComponent<CanvasScaler>();
    canvas->UpdateRoot();
    RectTransform* tl = MakeRect(canvas->gameObject(), "TopLeft", {0, 0}, {100, 100});
    tl->setAnchors({0, 1}, {0, 1});
    tl->setPivot({0, 1});
    tl->setAnchoredPosition({0, 0});
    Vector3 c[4];
    tl->GetWorldCorners(c);
    EXPECT_NEAR(c[1].x, 0, 1e-3f);
    EXPECT_NEAR(c[1].y, 1280, 1e-3f);
    EXPECT_NEAR(c[2].x, 100 * 720.0f / 1080.0f, 1e-3f);
}

}  // namespace
}  // namespace uitest
