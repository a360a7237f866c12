#pragma once

namespace engine {

class RectTransform;

// Layout sizes of a rectangle, combined from the layout elements on its object: the element with the
// highest priority that has a value wins; among equal priorities the largest value wins. Preferred size
// is never below the min size. An object without opinions answers 0.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform* rect, int axis);
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);
    static bool IsIgnored(const RectTransform* rect);
};

}  // namespace engine
