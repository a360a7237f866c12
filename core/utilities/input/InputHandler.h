#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventInterfaces.h"

namespace Quillo {

// Relays the pointer events of its UI element to subscribers, in the order they subscribed.
class InputHandler : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IDragHandler {
public:
    engine::Event<engine::PointerEventData&> pointerDownAction;
    engine::Event<engine::PointerEventData&> pointerUpAction;
    engine::Event<engine::PointerEventData&> dragAction;

    // Switches the relay's object (and so the input) on or off.
    void Toggle(bool isOn);

    void OnPointerDown(engine::PointerEventData& eventData) override { pointerDownAction.Invoke(eventData); }
    void OnPointerUp(engine::PointerEventData& eventData) override { pointerUpAction.Invoke(eventData); }
    void OnDrag(engine::PointerEventData& eventData) override { dragAction.Invoke(eventData); }
};

}  // namespace Quillo
