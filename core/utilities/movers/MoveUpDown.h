#pragma once

#include "core/utilities/movers/DragMover.h"

// Follows the finger along y, between limitDown and limitUp.
class MoveUpDown : public DragMover {
public:
    float limitDown = -5.0f;
    float limitUp = 5.0f;

protected:
    bool AcceptsPress(engine::Vector3 world) override;
    engine::Vector3 Follow(engine::Vector3 target, engine::Vector3 current) override;
};
