#pragma once

#include "core/utilities/movers/DragMover.h"

// Follows the finger along x, within -5..5 world units.
class MoveLeftRight : public DragMover {
protected:
    bool AcceptsPress(engine::Vector3 world) override;
    engine::Vector3 Follow(engine::Vector3 target, engine::Vector3 current) override;
};
