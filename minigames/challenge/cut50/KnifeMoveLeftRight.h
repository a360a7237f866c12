#pragma once

#include "core/utilities/movers/MoveLeftRight.h"

namespace Challenge::Cut50 {

// The half cut's knife: dragged sideways, read through the scene's own camera.
class KnifeMoveLeftRight : public MoveLeftRight {
public:
    engine::Ref<engine::Camera> camera;

protected:
    engine::Camera* ViewCamera() override { return camera.get(); }
};

}  // namespace Challenge::Cut50
