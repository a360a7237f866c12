#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace Parvand::Utils {

// Relays the drag event of its object's collider to one callback.
class OnMouseDragEvent : public engine::Component {
public:
    // Replaces the stored callback.
    void AddListener(std::function<void()> callback) { _onMouseDrag = std::move(callback); }
    void MouseDrag() {
        if (_onMouseDrag) _onMouseDrag();
    }
    void OnMouseDrag() override { MouseDrag(); }

private:
    std::function<void()> _onMouseDrag;
};

}  // namespace Parvand::Utils
