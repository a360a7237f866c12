#pragma once

#include "core/utilities/movers/MoveLeftRight.h"

namespace Challenge::CatchCandy {

// The box's sideways drag, read through the scene's own camera.
class BoxMoveLeftRight : public MoveLeftRight {
public:
    engine::Ref<engine::Camera> camera;

protected:
    engine::Camera* ViewCamera() override { return camera.get(); }
};

}  // namespace Challenge::CatchCandy
