/*
 * Keeps a clamped value in step with the anchors that display it. A press or drag becomes a point
 * in the local space of the track, then a fraction of its length, and then goes through
 * setNormalizedValue into Set. The value setters and the range setters end in Set too, so
 * clamping, redrawing and notifying happen in one order.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

// The limits are sorted first, so a range given backwards still clamps: min 10 and max 0 accept 0
// to 10. Rounding follows the clamp.
float Slider::ClampValue(float v) const {
    float lo = std::fmin(min_, max_), hi = std::fmax(min_, max_);
    v = v < lo ? lo : (v > hi ? hi : v);
    if (wholeNumbers_) v = std::round(v);
    return v;
}

// The comparison uses the clamped value, so asking for 15 on a 0 to 10 slider already at 10 fires
// nothing. The anchors are refreshed even then, because a new range moves the fill without
// changing the value. The value is stored before listeners run, so they read the new one.
void Slider::Set(float v, bool notify) {
    float nv = ClampValue(v);
    if (nv == value_) {
        UpdateVisuals();
        return;
    }
    value_ = nv;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

// Changing a limit can move the value and notify: with the value at 1, raising the minimum from 0
// to 3 sets it to 3 and fires the event.
void Slider::setMinValue(float v) {
    min_ = v;
    Set(value_, true);
}
void Slider::setMaxValue(float v) {
    max_ = v;
    Set(value_, true);
}
void Slider::setWholeNumbers(bool v) {
    wholeNumbers_ = v;
    Set(value_, true);
}

// A range of almost no width answers 0 instead of dividing by zero. A backwards range works
// because both differences change sign: min 10, max 0, value 4 gives -6 / -10 = 0.6.
float Slider::normalizedValue() const {
    if (std::fabs(max_ - min_) < 1e-6f) return 0;
    return Mathf::Clamp01((value_ - min_) / (max_ - min_));
}

void Slider::setNormalizedValue(float v) {
    setValue(min_ + (max_ - min_) * Mathf::Clamp01(v));
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    int a = axis();
    if (RectTransform* fill = fillRect.get()) {
        Vector2 amin = fill->anchorMin(), amax = fill->anchorMax();
        if (reversed()) {
            (a == 0 ? amin.x : amin.y) = 1 - n;
            (a == 0 ? amax.x : amax.y) = 1;
        } else {
            (a == 0 ? amin.x : amin.y) = 0;
            (a == 0 ? amax.x : amax.y) = n;
        }
        fill->setAnchors(amin, amax);
    }
    if (RectTransform* handle = handleRect.get()) {
        float p = reversed() ? 1 - n : n;
        Vector2 amin = handle->anchorMin(), amax = handle->anchorMax();
        (a == 0 ? amin.x : amin.y) = p;
        (a == 0 ? amax.x : amax.y) = p;
        handle->setAnchors(amin, amax);
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    // Measure along the area the fill (or the handle) moves in, else the slider itself.
    RectTransform* area = rectTransform();
    if (RectTransform* f = fillRect.get(); f && f->parentRectTransform())
        area = f->parentRectTransform();
    else if (RectTransform* h = handleRect.get(); h && h->parentRectTransform())
        area = h->parentRectTransform();
    Vector2 local;
    if (!RectTransform::ScreenPointToLocalPointInRectangle(area, eventData.position,
                                                           eventData.pressEventCamera(), local))
        return;
    // Subtracting the rectangle's near edge makes the result independent of the pivot: with r.x =
    // -100 and width 200, a local x of 50 gives 150 / 200 = 0.75.
    Rect r = area->rect();
    int a = axis();
    float len = a == 0 ? r.width : r.height;
    if (len <= 0) return;
    float t = Mathf::Clamp01(((a == 0 ? local.x - r.x : local.y - r.y)) / len);
    setNormalizedValue(reversed() ? 1 - t : t);
}

// Brings a value set up earlier into range and places the anchors, without telling listeners.
void Slider::OnEnable() {
    Selectable::OnEnable();
    Set(value_, false);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (eventData.button == PointerButton::Left && isActiveAndEnabled() && IsInteractable())
        UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left && isActiveAndEnabled() && IsInteractable())
        UpdateDrag(eventData);
}

}  // namespace engine
