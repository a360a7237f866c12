/*
 * Computes the size a grid of equal cells asks for and then places the children in it. The two
 * Calculate methods turn the child count and the constraint into columns and rows, and
 * SetCellsAlongAxis first sizes the children on axis 0 and then positions them on axis 1. In
 * flexible mode the vertical input depends on the current width, so the horizontal layout has to
 * be set before it is calculated.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Rounds up: 7 children in rows of 3 need (7 + 3 - 1) / 3 = 3 rows, and 0 children need 0. A
// divisor of 0 or less returns a unchanged.
int CeilDiv(int a, int b) {
    return b > 0 ? (a + b - 1) / b : a;
}
}  // namespace

void GridLayoutGroup::AppendSettings(std::vector<float>& out) const {
    LayoutGroup::AppendSettings(out);
    out.insert(out.end(), {cellSize.x, cellSize.y, spacing.x, spacing.y, static_cast<float>(startCorner),
                           static_cast<float>(startAxis), static_cast<float>(constraint),
                           static_cast<float>(constraintCount)});
}

// Calls the base pass before reading children_; the vertical pass uses the same list without
// calling it.
void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int n = static_cast<int>(children_.size());
    int minColumns = 0, preferredColumns = 0;
    // Keeps the count at 1 or more, so it can be used as a divisor.
    int count = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = count;
    } else if (constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(n, count);
    } else {
        minColumns = 1;
        // Prefers a roughly square grid: 10 children give ceil(3.16) = 4 columns.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    // Each column brings a gap, and the last one is taken off again: 3 columns of 100 with spacing
    // 10 and no padding give 330 - 10 = 320.
    auto width = [&](int cols) {
        return padding.horizontal() + (cellSize.x + spacing.x) * static_cast<float>(cols) - spacing.x;
    };
    // The -1 reports no opinion on flexible size.
    SetLayoutInputForAxis(width(minColumns), width(preferredColumns), -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int n = static_cast<int>(children_.size());
    int minRows = 0;
    int count = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) {
        minRows = CeilDiv(n, count);
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = count;
    } else {
        float width = rectTransform()->rect().width;
        // Adding one spacing makes up for the last column having no gap: width 320, cell 100 and
        // spacing 10 give 330 / 110 = 3 columns. The 0.001 keeps a column that fits exactly from
        // being lost to float rounding.
        int cellCountX =
            std::max(1, static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) /
                                                    (cellSize.x + spacing.x))));
        minRows = CeilDiv(n, cellCountX);
    }
    float minSpace = padding.vertical() + (cellSize.y + spacing.y) * static_cast<float>(minRows) - spacing.y;
    SetLayoutInputForAxis(minSpace, minSpace, -1, 1);
}

// The cells themselves are placed on the axis 1 call, for both axes together, when width and
// height are both known.
void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    int n = static_cast<int>(children_.size());
    if (axis == 0) {
        // Only the size is set on the first pass; positions need both axes.
        for (RectTransform* c : children_) {
            // Both anchors sit at one point, so sizeDelta is the child's size itself.
            c->setAnchors({0, 1}, {0, 1});
            c->setSizeDelta(cellSize);
        }
        return;
    }
    Rect r = rectTransform()->rect();
    int cellCountX = 1, cellCountY = 1;
    int count = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) {
        cellCountX = count;
        cellCountY = n > 0 ? CeilDiv(n, cellCountX) : 1;
    } else if (constraint == Constraint::FixedRowCount) {
        cellCountY = count;
        cellCountX = n > 0 ? CeilDiv(n, cellCountY) : 1;
    } else {
        // When cell plus spacing is 0 or less there is nothing to divide by; the large count is
        // clamped to the number of children below.
        cellCountX =
            cellSize.x + spacing.x <= 0
                ? 1000000
                : std::max(1,
                           static_cast<int>(std::floor((r.width - padding.horizontal() + spacing.x + 0.001f) /
                                                       (cellSize.x + spacing.x))));
        cellCountY =
            cellSize.y + spacing.y <= 0
                ? 1000000
                : std::max(1,
                           static_cast<int>(std::floor((r.height - padding.vertical() + spacing.y + 0.001f) /
                                                       (cellSize.y + spacing.y))));
    }
    // Splits the corner value into right (1) and lower (1): UpperRight = 1 gives 1 and 0,
    // LowerLeft = 2 gives 0 and 1.
    int cornerX = static_cast<int>(startCorner) % 2;
    int cornerY = static_cast<int>(startCorner) / 2;
    int cellsPerMainAxis, actualX, actualY;
    if (startAxis == StartAxis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // Counts the cells in use instead of those that would fit, so alignment works on the real
        // block. Two children in room for five columns give actualX 2.
        actualX = std::clamp(cellCountX, 1, std::max(1, n));
        actualY = std::clamp(cellCountY, 1, std::max(1, CeilDiv(n, cellsPerMainAxis)));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, std::max(1, n));
        actualX = std::clamp(cellCountX, 1, std::max(1, CeilDiv(n, cellsPerMainAxis)));
    }
    Vector2 required{static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
                     static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y};
    Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    // The index runs along the main axis first. With 3 cells per row, child 3 gets px 0 and py 1;
    // a right-hand start corner mirrors px to 3 - 1 - 0 = 2.
    for (int i = 0; i < n; ++i) {
        int px, py;
        if (startAxis == StartAxis::Horizontal) {
            px = i % cellsPerMainAxis;
            py = i / cellsPerMainAxis;
        } else {
            px = i / cellsPerMainAxis;
            py = i % cellsPerMainAxis;
        }
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        RectTransform* c = children_[static_cast<size_t>(i)];
        SetChildAlongAxis(c, 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(px), cellSize.x);
        SetChildAlongAxis(c, 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(py), cellSize.y);
    }
}

}  // namespace engine
