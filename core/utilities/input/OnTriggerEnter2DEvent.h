#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace Parvand::Utils {

// Relays 2D trigger entries of its object to one callback with the other collider.
class OnTriggerEnter2DEvent : public engine::Component {
public:
    void AddListener(std::function<void(engine::Collider2D*)> callback) {
        _onTriggerEnter2D = std::move(callback);
    }
    void TriggerEnter2D(engine::Collider2D* other) {
        if (_onTriggerEnter2D) _onTriggerEnter2D(other);
    }
    void OnTriggerEnter2D(engine::Collider2D* other) override { TriggerEnter2D(other); }

private:
    std::function<void(engine::Collider2D*)> _onTriggerEnter2D;
};

}  // namespace Parvand::Utils
