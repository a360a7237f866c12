/*
 * Shared arithmetic for layout groups: it gathers the children to place, stores the group's own
 * sizes per axis, and turns alignment and padding into positions. Axis 0 is horizontal and axis 1
 * vertical throughout. CalculateLayoutInputHorizontal has to run before anything reads children_,
 * vertical work included, because it is what refills the list.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutGroup::CalculateLayoutInputHorizontal() {
    children_.clear();
    for (auto& child : gameObject()->children()) {
        if (!child->IsAlive() || !child->activeInHierarchy()) continue;
        auto* rt = child->GetComponent<RectTransform>();
        if (!rt || LayoutUtility::IsIgnored(rt)) continue;
        children_.push_back(rt);
    }
}

void LayoutGroup::AppendSettings(std::vector<float>& out) const {
    out.insert(out.end(), {padding.left, padding.right, padding.top, padding.bottom,
                           static_cast<float>(childAlignment)});
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    int a = static_cast<int>(childAlignment);
    // The enum value is read as row * 3 + column. A value of 5 is column 2, giving 1.0
    // horizontally, and row 1, giving 0.5 vertically.
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
    Rect r = rectTransform()->rect();
    float available = axis == 0 ? r.width : r.height;
    float surplus = available - required;
    // With width 200, padding 10 on both sides and content of 100, the surplus is 80, so centred
    // content starts at 10 + 40 = 50. Content that is too large makes the surplus negative and
    // moves a centred start back past the padding.
    return (axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    if (!child) return;
    Vector2 amin = child->anchorMin(), amax = child->anchorMax();
    if (axis == 0) {
        // Bringing both anchors to the same edge makes sizeDelta the real size on this axis. The
        // other axis keeps its anchors until its own call.
        amin.x = amax.x = 0;
    } else {
        amin.y = amax.y = 1;
    }
    child->setAnchors(amin, amax);
    Vector2 sd = child->sizeDelta();
    if (size >= 0) {
        (axis == 0 ? sd.x : sd.y) = size;
        child->setSizeDelta(sd);
    } else {
        // Without a given size the current one is still needed below to find the pivot.
        size = axis == 0 ? sd.x : sd.y;
    }
    Vector2 ap = child->anchoredPosition();
    Vector2 piv = child->pivot();
    // The anchored position is that of the pivot. With pos 10, size 40 and a centred pivot, x is
    // 30 and y is -30, since y grows upwards while pos counts down from the top.
    if (axis == 0)
        ap.x = pos + size * piv.x;
    else
        ap.y = -pos - size * (1.0f - piv.y);
    child->setAnchoredPosition(ap);
}

}  // namespace engine
