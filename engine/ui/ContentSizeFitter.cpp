/*
 * Measures one axis at a time through LayoutUtility and writes the result to the object's own
 * RectTransform; axis 0 is horizontal, 1 is vertical.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::AppendSettings(std::vector<float>& out) const {
    out.push_back(static_cast<float>(horizontalFit));
    out.push_back(static_cast<float>(verticalFit));
}

void ContentSizeFitter::Fit(int axis) {
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    // Leaves before measuring, so an unconstrained axis keeps its size while the other can still
    // be fitted.
    if (mode == FitMode::Unconstrained) return;
    RectTransform* rt = rectTransform();
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                          : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                  size);
}

}  // namespace engine
