/*
 * Holds the settings and axis passes that row and column groups share; a subclass picks the
 * direction through isVertical.
 */
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Lays the children out in a row or a column.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    // Gives children a flexible weight of at least 1, so they share spare width.
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    // When off, children keep their sizeDelta.
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool reverseArrangement = false;

protected:
    void AppendSettings(std::vector<float>& out) const override;
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;
};

}  // namespace engine
