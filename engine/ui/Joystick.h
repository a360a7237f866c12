#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {

class RectTransform;

enum class JoystickAxis { Both, Horizontal, Vertical };

// An on-screen stick on a UI element that takes the pointer (an image of the touch area). The handle
// follows the drag inside the background's radius times handleRange; the axes read -1..1 and are zero
// inside the dead zone (a fraction of the radius). A floating stick moves its background to where the
// press lands. Released, disabled or hidden, the axes return to zero.
class Joystick : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    Ref<RectTransform> background;
    Ref<RectTransform> handle;
    float handleRange = 1.0f;
    float deadZone = 0.0f;
    JoystickAxis axisOptions = JoystickAxis::Both;
    bool floating = false;

    float Horizontal() const { return input_.x; }
    float Vertical() const { return input_.y; }
    Vector2 Direction() const { return input_; }
    bool IsHeld() const { return held_; }

    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnDisable() override { ResetStick(); }

private:
    void SetShown(bool shown);
    void ResetStick();
    void Follow(const PointerEventData& eventData);

    Vector2 input_;
    bool held_ = false;
};

}  // namespace engine
