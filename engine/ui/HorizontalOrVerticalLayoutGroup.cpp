/*
 * Measures and places children in a line, for rows and columns alike. CalcAlongAxis adds up child
 * sizes along the line, or takes the largest across it, and stores the totals through
 * SetLayoutInputForAxis. SetChildrenAlongAxis later reads those totals back to share out the real
 * size, so the calculation for an axis has to run before its placement. Both get child sizes from
 * GetChildSizes, which keeps measuring and placing in agreement.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::AppendSettings(std::vector<float>& out) const {
    LayoutGroup::AppendSettings(out);
    out.insert(out.end(), {spacing, childForceExpandWidth ? 1.0f : 0.0f, childForceExpandHeight ? 1.0f : 0.0f,
                           childControlWidth ? 1.0f : 0.0f, childControlHeight ? 1.0f : 0.0f,
                           reverseArrangement ? 1.0f : 0.0f});
}

// A child whose size is not controlled reports its current sizeDelta as both minimum and
// preferred, so it neither shrinks nor grows in the totals.
void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    if (controlSize) {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        Vector2 sd = child->sizeDelta();
        min = preferred = axis == 0 ? sd.x : sd.y;
        flexible = 0;
    }
    // Raises flexible to at least 1; a child that already asks for 3 keeps 3.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float combinedPadding = axis == 0 ? padding.horizontal() : padding.vertical();
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    // True when the axis crosses the line of children: height for a row, width for a column.
    bool alongOtherAxis = isVertical ^ (axis == 1);
    int n = static_cast<int>(children_.size());
    for (int i = 0; i < n; ++i) {
        float min, preferred, flexible;
        GetChildSizes(children_[static_cast<size_t>(i)], axis, controlSize, forceExpand, min, preferred,
                      flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            // Two children of 50 and 70 with spacing 10 and no padding add up to 60 + 80 = 140;
            // taking off the last gap below leaves 130.
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    if (!alongOtherAxis && n > 0) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    // Keeps the preferred total from falling below the minimum, as it could when a child prefers
    // less than its minimum.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    Rect r = rectTransform()->rect();
    float size = axis == 0 ? r.width : r.height;
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float alignmentOnAxis = GetAlignmentOnAxis(axis);
    bool alongOtherAxis = isVertical ^ (axis == 1);
    int n = static_cast<int>(children_.size());
    // Reversing changes which child takes a slot, while the slots still run from the left or top.
    auto childAt = [&](int i) { return children_[static_cast<size_t>(reverseArrangement ? n - 1 - i : i)]; };

    if (alongOtherAxis) {
        float innerSize = size - (axis == 0 ? padding.horizontal() : padding.vertical());
        for (int i = 0; i < n; ++i) {
            RectTransform* child = childAt(i);
            float min, preferred, flexible;
            GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
            // A flexible child may fill the inner size, others stop at their preferred size. With
            // inner size 80, minimum 20 and preferred 50, the result is 50, or 80 when flexible.
            // The minimum wins even if it overflows.
            float hi = flexible > 0 ? size : preferred;
            float required = innerSize < min ? min : (innerSize > hi ? hi : innerSize);
            float startOffset = GetStartOffset(axis, required);
            if (controlSize) {
                SetChildAlongAxis(child, axis, startOffset, required);
            } else {
                float own = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
                // The child keeps its own size and is aligned within its slot: a child of 40 in a
                // slot of 100 with alignment 0.5 moves in by 30.
                SetChildAlongAxis(child, axis, startOffset + (required - own) * alignmentOnAxis);
            }
        }
        return;
    }

    float totalMin = axis == 0 ? minWidth() : minHeight();
    float totalPreferred = axis == 0 ? preferredWidth() : preferredHeight();
    float totalFlexible = axis == 0 ? flexibleWidth() : flexibleHeight();
    float pos = axis == 0 ? padding.left : padding.top;
    // Nobody takes the spare room, so the line is aligned as one block. The stored total includes
    // padding, which is taken off to get the size of the content.
    if (totalFlexible == 0 && totalPreferred < size) {
        float padded = axis == 0 ? padding.horizontal() : padding.vertical();
        pos = GetStartOffset(axis, totalPreferred - padded);
    }
    float minMaxLerp = 0;
    // How far children grow from minimum to preferred: totals 100 and 200 in a size of 150 give
    // 0.5. Equal totals are left out to avoid dividing by zero.
    if (totalMin != totalPreferred)
        minMaxLerp = Mathf::Clamp01((size - totalMin) / (totalPreferred - totalMin));
    float itemFlexibleMultiplier = 0;
    // Room beyond the preferred total is shared by flexible weight: size 300, preferred 200 and
    // total weight 2 give 50 per unit.
    if (size > totalPreferred && totalFlexible > 0)
        itemFlexibleMultiplier = (size - totalPreferred) / totalFlexible;

    for (int i = 0; i < n; ++i) {
        RectTransform* child = childAt(i);
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        float childSize = min + (preferred - min) * minMaxLerp + flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            float own = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
            SetChildAlongAxis(child, axis, pos + (childSize - own) * alignmentOnAxis);
        }
        // Advances by the slot, not by the child's own size, so an uncontrolled child does not
        // shift the ones after it.
        pos += childSize + spacing;
    }
}

}  // namespace engine
