/*
 * Turns pointer presses and drags into a stick direction and moves the handle to match. A press
 * sets the held flag and, for a floating stick, first moves the background; press and drag then
 * both go through Follow, the one place that computes a non-zero input. Release, disabling and
 * hiding all end in ResetStick.
 */
#include "engine/ui/Joystick.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Joystick::SetShown(bool shown) {
    if (!shown) ResetStick();
    gameObject()->SetActive(shown);
}

void Joystick::ResetStick() {
    input_ = {};
    held_ = false;
    if (handle) handle->setAnchoredPosition({0, 0});
}

void Joystick::OnPointerDown(PointerEventData& e) {
    if (!isActiveAndEnabled()) return;
    held_ = true;
    if (floating && background) {
        // Move the background so that its centre sits under the press.
        Vector2 local;
        if (RectTransform::ScreenPointToLocalPointInRectangle(background.get(), e.position,
                                                              e.pressEventCamera(), local))
            background->setAnchoredPosition(background->anchoredPosition() +
                                            (local - background->rect().center()));
    }
    // Runs after the background has moved, so a floating stick measures the press from its new
    // centre.
    Follow(e);
}

void Joystick::OnDrag(PointerEventData& e) {
    // A drag with no accepted press before it, or one that goes on after a disable cleared held_,
    // is ignored.
    if (held_ && isActiveAndEnabled()) Follow(e);
}

void Joystick::OnPointerUp(PointerEventData&) {
    ResetStick();
}

void Joystick::Follow(const PointerEventData& e) {
    RectTransform* bg = background ? background.get() : GetComponent<RectTransform>();
    if (!bg) return;
    Vector2 local;
    if (!RectTransform::ScreenPointToLocalPointInRectangle(bg, e.position, e.pressEventCamera(), local))
        return;
    Rect r = bg->rect();
    Vector2 radius(r.width * 0.5f, r.height * 0.5f);
    if (radius.x <= 0 || radius.y <= 0) return;
    // With a radius of 100 and a handleRange of 0.5, a pointer 25 units right of the centre gives
    // 0.5, and 50 units gives full deflection.
    Vector2 v((local.x - r.center().x) / (radius.x * handleRange),
              (local.y - r.center().y) / (radius.y * handleRange));
    // The locked axis is cleared before the length is taken, so sideways drift neither gets past
    // the dead zone nor shrinks the kept axis.
    if (axisOptions == JoystickAxis::Horizontal) v.y = 0;
    if (axisOptions == JoystickAxis::Vertical) v.x = 0;
    float m = v.magnitude();
    if (m > 1.0f) v = v / m;
    // Values past the dead zone are not rescaled: with deadZone 0.2 the reading jumps from 0 to
    // 0.2.
    input_ = m < deadZone ? Vector2{} : v;
    if (handle)
        handle->setAnchoredPosition({input_.x * radius.x * handleRange, input_.y * radius.y * handleRange});
}

}  // namespace engine
