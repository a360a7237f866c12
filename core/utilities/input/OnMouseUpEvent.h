#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace Parvand::Utils {

// Relays the mouse-up event of its object's collider to one callback.
class OnMouseUpEvent : public engine::Component {
public:
    // Replaces the stored callback.
    void AddListener(std::function<void()> callback) { _onMouseUp = std::move(callback); }
    void MouseUp() {
        if (_onMouseUp) _onMouseUp();
    }
    void OnMouseUp() override { MouseUp(); }

private:
    std::function<void()> _onMouseUp;
};

}  // namespace Parvand::Utils
