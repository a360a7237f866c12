/*
 * Starts a drag from a press off the UI; x follows the pointer while y stays.
 */
#include "core/utilities/movers/MoveLeftRight.h"

#include "engine/core/Math.h"

bool MoveLeftRight::AcceptsPress(engine::Vector3) {
    return !PressOverUI();
}

engine::Vector3 MoveLeftRight::Follow(engine::Vector3 target, engine::Vector3 current) {
    return {engine::Mathf::Clamp(target.x, -5.0f, 5.0f), current.y, 0.0f};
}
