#pragma once

#include "core/utilities/movers/DragMover.h"

namespace engine {
class Collider2D;
}

namespace Pelican {

// Follows the finger freely once a press lands on its own 2D collider.
class MoveObject : public DragMover {
public:
    engine::Ref<engine::Collider2D> collider2D;

    void Awake() override;

protected:
    bool AcceptsPress(engine::Vector3 world) override;
    engine::Vector3 Follow(engine::Vector3 target, engine::Vector3 current) override;
};

}  // namespace Pelican
