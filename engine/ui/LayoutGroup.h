#pragma once

#include <vector>

#include "engine/ui/LayoutController.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

// Base of the layout groups: places the active children of its object (those not ignoring layout) and
// reports its own layout sizes from theirs.
class LayoutGroup : public LayoutController, public ILayoutElement {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }

    const std::vector<RectTransform*>& rectChildren() const { return children_; }

protected:
    void AppendSettings(std::vector<float>& out) const override;
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    // Offset of content of this size (without padding) from the start edge, by the alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    // Anchors the child at the top-left and places it; with size >= 0 also sizes it.
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size = -1);

    std::vector<RectTransform*> children_;

private:
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
};

}  // namespace engine
