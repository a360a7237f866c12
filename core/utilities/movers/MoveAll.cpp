/*
 * Drags from a press that is off the UI, through its own camera when one is set and the main
 * camera otherwise.
 */
#include "core/utilities/movers/MoveAll.h"

#include "engine/core/Math.h"
#include "engine/render/Camera.h"

bool MoveAll::AcceptsPress(engine::Vector3) {
    return !PressOverUI();
}

engine::Camera* MoveAll::ViewCamera() {
    return MainCamera ? MainCamera.get() : DragMover::ViewCamera();
}

engine::Vector3 MoveAll::Follow(engine::Vector3 target, engine::Vector3 current) {
    engine::Camera* cam = ViewCamera();
    engine::Vector3 screen = cam->WorldToScreenPoint(current);
    // The screen edges are measured at the object's depth and moved inward: edges at -6 and 6 with
    // a margin of 2 allow -4 to 4.
    float left = cam->ScreenToWorldPoint({0.0f, screen.y, screen.z}).x + limitLeftRight;
    float right = cam->ScreenToWorldPoint({static_cast<float>(cam->pixelWidth()), screen.y, screen.z}).x -
                  limitLeftRight;
    return {engine::Mathf::Clamp(target.x, left, right), engine::Mathf::Clamp(target.y, limitDown, limitUp),
            0.0f};
}
