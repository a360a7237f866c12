/*
 * Checks the positions and sizes that the layout groups give their children against numbers worked
 * out by hand. A test builds a small tree under a canvas, then either rebuilds one group at once
 * through LayoutRebuilder or runs frames and lets LateUpdate do it. The immediate route checks the
 * arithmetic alone, while the frame route also checks that a change marks the right group.
 */
#include "engine/ui/CanvasUpdateSystem.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace uitest {
namespace {

class LayoutTest : public UiTest {
protected:
    // Local centre of a child in its parent's space.
    static Vector2 Center(RectTransform* rt) {
        // rect() is measured from the pivot, which sits at the local position, so adding the
        // rect's centre makes the result independent of the child's pivot.
        Rect r = rt->rect();
        Vector3 lp = rt->transform()->localPosition();
        return {lp.x + r.center().x, lp.y + r.center().y};
    }
};

TEST_F(LayoutTest, HorizontalGroupPlacesChildrenWithPaddingSpacingAndAlignment) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* row = MakeRect(canvas->gameObject(), "Row", {0, 0}, {500, 100});
    auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->padding = {10, 10, 5, 5};
    group->spacing = 20;
    group->childForceExpandWidth = false;
    group->childForceExpandHeight = false;
    group->childAlignment = TextAnchor::MiddleCenter;
    RectTransform* a = MakeRect(row->gameObject(), "A", {0, 0}, {100, 40});
    RectTransform* b = MakeRect(row->gameObject(), "B", {0, 0}, {60, 80});
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    // Content 100 + 20 + 60 = 180 wide, centred in 500: starts at x = -90 from the centre.
    ExpectNear(Center(a), {-40, 0});
    // A ends at -90 + 100 = 10, the gap brings B to 30, and half its width of 60 gives 60.
    ExpectNear(Center(b), {60, 0});

    // Controlled and expanded: the children share the width.
    group->childControlWidth = true;
    group->childForceExpandWidth = true;
    group->childAlignment = TextAnchor::UpperLeft;
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    // (500 - 20 padding - 20 spacing) / 2 = 230 each.
    EXPECT_NEAR(a->rect().width, 230, 1e-3f);
    // Only widths are controlled, so the heights stay 40 and 80, and their halves set the two y
    // values below the padding of 5.
    ExpectNear(Center(a), {-250 + 10 + 115, 50 - 5 - 20});
    ExpectNear(Center(b), {-250 + 10 + 230 + 20 + 115, 50 - 5 - 40});
}

TEST_F(LayoutTest, VerticalGroupWithFitterGrowsAndRebuildsOnChanges) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* list = MakeRect(canvas->gameObject(), "List", {0, 0}, {300, 10});
    // The pivot on the top edge keeps that edge at y = 0 while the fitter changes the height, so
    // row centres count down from 0.
    list->setPivot({0.5f, 1});
    auto* group = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->spacing = 10;
    group->childControlHeight = true;
    group->childForceExpandHeight = false;
    auto* fitter = list->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    std::vector<RectTransform*> rows;
    for (int i = 0; i < 3; ++i) {
        RectTransform* r =
            MakeRect(list->gameObject(), std::string("R").append(std::to_string(i)), {0, 0}, {300, 0});
        auto* le = r->gameObject()->AddComponent<LayoutElement>();
        le->preferredHeightValue = 50;
        rows.push_back(r);
    }
    RunFrames(1);  // rebuilt in LateUpdate
    // Three rows of 50 and two gaps of 10.
    EXPECT_NEAR(list->rect().height, 170, 1e-3f);
    EXPECT_NEAR(Center(rows[2]).y, -25 - 60 - 60, 1e-3f);
    // Hiding a row relayouts in the next LateUpdate.
    rows[1]->gameObject()->SetActive(false);
    RunFrames(1);
    EXPECT_NEAR(list->rect().height, 110, 1e-3f);
    EXPECT_NEAR(Center(rows[2]).y, -25 - 60, 1e-3f);
    // So does a setting.
    group->spacing = 0;
    RunFrames(1);
    EXPECT_NEAR(list->rect().height, 100, 1e-3f);
    // A text row measures itself.
    auto* label = MakeRect(list->gameObject(), "Label", {0, 0}, {300, 0})->gameObject()->AddComponent<Text>();
    label->setFontSize(20);
    label->setText("one<br>two");
    RunFrames(1);
    // Spacing is 0 by now, so the label adds just its two lines to the 100 of the two visible
    // rows.
    EXPECT_NEAR(list->rect().height, 100 + 2 * 20 * Text::kLineHeight, 1e-3f);
    // Nothing changed: no further rebuilds.
    int count = CanvasUpdateSystem::Of(E()).layoutRebuildCount();
    // The count is compared across idle frames because a rebuild that marked its own group again
    // would still give the right sizes, yet repeat each frame.
    RunFrames(3);
    EXPECT_EQ(CanvasUpdateSystem::Of(E()).layoutRebuildCount(), count);
    // A text that takes another line marks the group it sits in (nothing else about the list changed).
    label->setText("one<br>two<br>three");
    RunFrames(1);
    EXPECT_NEAR(list->rect().height, 100 + 3 * 20 * Text::kLineHeight, 1e-3f);
}

TEST_F(LayoutTest, GridFillsRowsFromTheStartCorner) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* grid = MakeRect(canvas->gameObject(), "Grid", {0, 0}, {400, 400});
    auto* g = grid->gameObject()->AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 50};
    g->spacing = {10, 20};
    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g->constraintCount = 3;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(
            MakeRect(grid->gameObject(), std::string("C").append(std::to_string(i)), {0, 0}, {1, 1}));
    LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
    EXPECT_NEAR(cells[4]->rect().width, 100, 1e-3f);
    ExpectNear(Center(cells[0]), {-200 + 50, 200 - 25});
    ExpectNear(Center(cells[2]), {-200 + 2 * 110 + 50, 200 - 25});
    // Index 4 is column 1 of row 1, so one step of 110 right and one of 70 down.
    ExpectNear(Center(cells[4]), {-200 + 110 + 50, 200 - 70 - 25});
    EXPECT_NEAR(g->preferredWidth(), 320, 1e-3f);
    EXPECT_NEAR(g->preferredHeight(), 120, 1e-3f);
    g->startCorner = GridLayoutGroup::Corner::UpperRight;
    LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
    // The order is mirrored inside the 320 wide block, which itself stays at the left: the first
    // cell takes the third column at x = 70, not the grid's right edge at 150.
    ExpectNear(Center(cells[0]), {-200 + 2 * 110 + 50, 200 - 25});
}

}  // namespace
}  // namespace uitest
