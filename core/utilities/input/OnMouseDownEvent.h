#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace Parvand::Utils {

// Relays the mouse-down event of its object's collider to one callback.
class OnMouseDownEvent : public engine::Component {
public:
    // Replaces the stored callback.
    void AddListener(std::function<void()> callback) { _onMouseDown = std::move(callback); }
    void MouseDown() {
        if (_onMouseDown) _onMouseDown();
    }
    void OnMouseDown() override { MouseDown(); }

private:
    std::function<void()> _onMouseDown;
};

}  // namespace Parvand::Utils
