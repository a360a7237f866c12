/*
 * Moves a content rectangle within a view and keeps its edges in bounds. Both rectangles are
 * measured in the view's local space by UpdateBounds, and CalculateOffset turns them into the
 * correction that closes a gap at an edge. Drag and wheel handlers place the content directly,
 * while LateUpdate adds spring and inertia, samples the drag velocity and reports changes against
 * the previous snapshot. The cached bounds must be refreshed before an offset is calculated, so
 * the entry points call UpdateBounds first.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Axis 0 is x and 1 is y, which lets the loops below treat both alike. The reference lets callers
// write the component.
float& Axis(Vector2& v, int a) {
    return a == 0 ? v.x : v.y;
}
float MinOf(const Rect& r, int a) {
    return a == 0 ? r.xMin() : r.yMin();
}
float MaxOf(const Rect& r, int a) {
    return a == 0 ? r.xMax() : r.yMax();
}
float SizeOf(const Rect& r, int a) {
    return a == 0 ? r.width : r.height;
}

// Critically damped spring towards target.
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float deltaTime) {
    // Keeps the division below finite when the smoothing time is zero.
    smoothTime = std::fmax(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * e;
    float output = target + (change + temp) * e;
    // If the step went past the target, it lands exactly on it and the velocity becomes zero, so
    // the spring does not swing back. The division needs a deltaTime above zero, which LateUpdate
    // checks.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        currentVelocity = (output - target) / deltaTime;
    }
    return output;
}

}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    return RectTransform::Require(gameObject());
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = viewRect();
    viewBounds_ = view->rect();
    RectTransform* c = content.get();
    if (!c) {
        contentBounds_ = Rect();
        return;
    }
    // The corners go through world space into the view's space and are boxed there, so scaling or
    // rotation between content and view is taken into account.
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    Vector2 mn{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 mx{-mn.x, -mn.y};
    for (auto& w : corners) {
        Vector3 p = view->transform()->InverseTransformPoint(w);
        mn.x = std::fmin(mn.x, p.x);
        mn.y = std::fmin(mn.y, p.y);
        mx.x = std::fmax(mx.x, p.x);
        mx.y = std::fmax(mx.y, p.y);
    }
    Vector2 size = mx - mn, center = (mn + mx) * 0.5f;
    // Content smaller than the view counts as the view's size, placed by the content pivot.
    Vector2 pivot = c->pivot();
    // The added size grows away from the pivot. With a view 100 high, content 40 high and pivot 1,
    // the centre drops by 30 and the top edge stays where it was.
    for (int a = 0; a < 2; ++a) {
        float excess = SizeOf(viewBounds_, a) - Axis(size, a);
        if (excess > 0) {
            Axis(center, a) -= excess * (Axis(pivot, a) - 0.5f);
            Axis(size, a) = SizeOf(viewBounds_, a);
        }
    }
    contentBounds_ = Rect(center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y);
}

// Tells how far the content would have to move back if it were first moved by `delta`. For a view
// of 0..100 and content of 0..300, a delta of +20 leaves a gap of 20 at the low edge and gives
// -20. Disabled axes and gaps within 0.001 give no correction.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    for (int a = 0; a < 2; ++a) {
        if (!(a == 0 ? horizontal : vertical)) continue;
        float mn = MinOf(contentBounds_, a) + Axis(delta, a);
        float mx = MaxOf(contentBounds_, a) + Axis(delta, a);
        float maxOffset = MaxOf(viewBounds_, a) - mx;
        float minOffset = MinOf(viewBounds_, a) - mn;
        if (minOffset < -0.001f)
            Axis(offset, a) = minOffset;
        else if (maxOffset > 0.001f)
            Axis(offset, a) = maxOffset;
    }
    return offset;
}

// Maps an overshoot to a shorter visible one that approaches the view size but never reaches it.
// With a view of 100, pulling 50 too far shows about 21.6.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           Mathf::Sign(overStretching);
}

// Writes only on a real change and then refreshes the bounds, so code that runs afterwards sees
// the moved content.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.get();
    if (!c) return;
    Vector2 cur = c->anchoredPosition();
    if (!horizontal) position.x = cur.x;
    if (!vertical) position.y = cur.y;
    if (position != cur) {
        c->setAnchoredPosition(position);
        UpdateBounds();
    }
}

float ScrollRect::horizontalNormalizedPosition() {
    UpdateBounds();
    // Content that fits has no scroll range to divide by, so the result is just one end or the
    // other.
    if (contentBounds_.width <= viewBounds_.width + 1e-4f)
        return viewBounds_.xMin() > contentBounds_.xMin() ? 1.0f : 0.0f;
    return (viewBounds_.xMin() - contentBounds_.xMin()) / (contentBounds_.width - viewBounds_.width);
}

float ScrollRect::verticalNormalizedPosition() {
    UpdateBounds();
    if (contentBounds_.height <= viewBounds_.height + 1e-4f)
        return viewBounds_.yMin() > contentBounds_.yMin() ? 1.0f : 0.0f;
    return (viewBounds_.yMin() - contentBounds_.yMin()) / (contentBounds_.height - viewBounds_.height);
}

// Inverse of the two getters. With a view starting at 0 and 200 hidden pixels, 0.25 puts the
// content's low edge at -50. The value is not clamped, and the horizontal and vertical flags are
// not consulted.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content.get();
    if (!c) return;
    UpdateBounds();
    float hidden = SizeOf(contentBounds_, axis) - SizeOf(viewBounds_, axis);
    float contentMin = MinOf(viewBounds_, axis) - value * hidden;
    Vector2 ap = c->anchoredPosition();
    float target = Axis(ap, axis) + contentMin - MinOf(contentBounds_, axis);
    if (std::fabs(Axis(ap, axis) - target) > 0.01f) {
        Axis(ap, axis) = target;
        c->setAnchoredPosition(ap);
        // Leftover inertia would otherwise carry the content away from the requested position.
        Axis(velocity, axis) = 0;
        UpdateBounds();
    }
}

void ScrollRect::UpdatePrevData() {
    prevPosition_ = content ? content->anchoredPosition() : Vector2::zero();
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
    hasPrev_ = true;
}

void ScrollRect::OnEnable() {
    dragging_ = false;
    // Makes the next LateUpdate record a baseline without raising onValueChanged.
    hasPrev_ = false;
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    UpdateBounds();
    float dt = engine().time().unscaledDeltaTime;
    Vector2 offset = CalculateOffset(Vector2::zero());
    if (!dragging_ && dt > 0 && (offset != Vector2::zero() || velocity != Vector2::zero())) {
        Vector2 position = c->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            // An axis that is out of bounds is pulled back by the spring; otherwise inertia
            // applies. Speeds below 1 are cut to zero so that the motion ends.
            if (movementType == MovementType::Elastic && Axis(offset, a) != 0) {
                float speed = Axis(velocity, a);
                float smooth = scrolling_ ? elasticity * 3.0f : elasticity;
                Axis(position, a) =
                    SmoothDamp(Axis(position, a), Axis(position, a) + Axis(offset, a), speed, smooth, dt);
                if (std::fabs(speed) < 1) speed = 0;
                Axis(velocity, a) = speed;
            } else if (inertia) {
                // The rate is the share of speed left after one second, whatever the frame rate:
                // at 0.135, a speed of 1000 falls to 135.
                Axis(velocity, a) *= std::pow(decelerationRate, dt);
                if (std::fabs(Axis(velocity, a)) < 1) Axis(velocity, a) = 0;
                Axis(position, a) += Axis(velocity, a) * dt;
            } else {
                Axis(velocity, a) = 0;
            }
        }
        // The offset is recalculated for the new position, because this frame's step may itself
        // have crossed an edge.
        if (movementType == MovementType::Clamped) {
            offset = CalculateOffset(position - c->anchoredPosition());
            position += offset;
        }
        SetContentAnchoredPosition(position);
    }
    // Blends in the speed since the last snapshot, about 16% per frame at 0.016 s, so that a
    // release continues the recent motion. This must run before UpdatePrevData overwrites
    // prevPosition_.
    if (dragging_ && inertia && dt > 0) {
        Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
        velocity = Vector2::Lerp(velocity, newVelocity, dt * 10);
    }
    if (!hasPrev_ || !(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
        c->anchoredPosition() != prevPosition_) {
        bool first = !hasPrev_;
        // The snapshot is taken before the listeners run, so if one of them moves the content, the
        // next LateUpdate sees that as a new change.
        UpdatePrevData();
        if (!first) onValueChanged.Invoke(normalizedPosition());
    }
    scrolling_ = false;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    velocity = Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !isActiveAndEnabled() || !content) return;
    UpdateBounds();
    RectTransform::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position,
                                                      eventData.pressEventCamera(), pointerStartLocalCursor_);
    contentStartPosition_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || eventData.button != PointerButton::Left || !isActiveAndEnabled() || !content) return;
    Vector2 local;
    if (!RectTransform::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position,
                                                           eventData.pressEventCamera(), local))
        return;
    UpdateBounds();
    // Measured from the start of the drag and not from the last event, so the rubber-band
    // shortening does not accumulate.
    Vector2 position = contentStartPosition_ + (local - pointerStartLocalCursor_);
    Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        // The offset has already put the content at the edge and points back inwards, so
        // subtracting the shortened amount moves it outwards again.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !content) return;
    UpdateBounds();
    Vector2 delta = eventData.scrollDelta;
    delta.y *= -1;  // wheel up scrolls the content down
    // With a single enabled axis, the stronger wheel component drives it, so a sideways wheel also
    // scrolls a vertical view.
    if (vertical && !horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = content->anchoredPosition() + delta * scrollSensitivity;
    if (movementType == MovementType::Clamped)
        position += CalculateOffset(position - content->anchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds();
    // Triples the spring's smoothing time in the next LateUpdate, so the edge pulls back more
    // gently while the wheel is turning.
    scrolling_ = true;
}

}  // namespace engine
