/*
 * Holds a range, a current value and references to the rectangles that show it. The public setters
 * and the pointer handlers share the private Set, which is the only place where the value is
 * stored and the event fired. The direction is reduced to an axis and a reversed flag, so the
 * drawing and dragging code needs no case for each direction.
 */
#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

// A value between minValue and maxValue set by pressing or dragging along the slider. The fill rect's
// anchors follow the value. onValueChanged runs only when the value changes.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    // Either rectangle may be left empty. Dragging measures along the parent of the fill, else the
    // parent of the handle, else the slider itself.
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    // A plain field: changing it does not move the anchors until the next Set or OnEnable.
    Direction direction = Direction::LeftToRight;
    UiEvent<float> onValueChanged;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void setMinValue(float v);
    void setMaxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void setWholeNumbers(bool v);
    float value() const { return value_; }
    void setValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void setNormalizedValue(float v);

    void OnEnable() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    // Without the threshold, small movements after the press count as dragging, so the handle
    // follows at once.
    void OnInitializePotentialDrag(PointerEventData& eventData) override {
        eventData.useDragThreshold = false;
    }

private:
    float ClampValue(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    // 0 selects x and width, 1 selects y and height.
    int axis() const {
        return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
    }
    bool reversed() const {
        return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    }

    float min_ = 0, max_ = 1, value_ = 0;
    bool wholeNumbers_ = false;
};

}  // namespace engine
