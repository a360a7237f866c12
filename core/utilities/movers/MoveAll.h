#pragma once

#include "core/utilities/movers/DragMover.h"

namespace engine {
class Camera;
}

// Follows the finger on both axes, inside the screen's side margins and a vertical band.
class MoveAll : public DragMover {
public:
    float limitDown = -5.0f;
    float limitUp = 5.0f;
    float limitLeftRight = 2.0f;
    engine::Ref<engine::Camera> MainCamera;

protected:
    bool AcceptsPress(engine::Vector3 world) override;
    engine::Vector3 Follow(engine::Vector3 target, engine::Vector3 current) override;
    engine::Camera* ViewCamera() override;
};
