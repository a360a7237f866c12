/*
 * Starts a drag from a press off the UI; y follows the pointer while x stays.
 */
#include "core/utilities/movers/MoveUpDown.h"

#include "engine/core/Math.h"

bool MoveUpDown::AcceptsPress(engine::Vector3) {
    return !PressOverUI();
}

engine::Vector3 MoveUpDown::Follow(engine::Vector3 target, engine::Vector3 current) {
    return {current.x, engine::Mathf::Clamp(target.y, limitDown, limitUp), 0.0f};
}
