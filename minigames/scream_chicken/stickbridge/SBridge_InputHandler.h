/*
 * Forwards the pointer presses and releases that reach this component to two assignable callbacks,
 * either of which may stay empty.
 */
#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/ui/EventInterfaces.h"

namespace Quillo::Minigame::StickBridge {

// The play area's pointer relay: hands presses and releases to whoever listens.
class SBridge_InputHandler : public engine::Component,
                             public engine::IPointerDownHandler,
                             public engine::IPointerUpHandler {
public:
    // Holds a single listener: assigning another function replaces the one before.
    std::function<void(engine::PointerEventData&)> actionPointerDown;
    std::function<void(engine::PointerEventData&)> actionPointerUp;

    void OnPointerDown(engine::PointerEventData& eventData) override {
        if (actionPointerDown) actionPointerDown(eventData);
    }
    void OnPointerUp(engine::PointerEventData& eventData) override {
        if (actionPointerUp) actionPointerUp(eventData);
    }
    // Emptying both functions releases whatever they captured, and a pointer event that still
    // arrives does nothing.
    void OnDestroy() override {
        actionPointerDown = nullptr;
        actionPointerUp = nullptr;
    }
};

}  // namespace Quillo::Minigame::StickBridge
