#pragma once

#include "core/utilities/movers/MoveUpDown.h"

namespace Challenge::Cut50 {

// The meat knife: dragged up and down within the mover's limits, read through the scene's own camera.
class KnifeMoveUpDown : public MoveUpDown {
public:
    engine::Ref<engine::Camera> camera;

protected:
    engine::Camera* ViewCamera() override { return camera.get(); }
};

}  // namespace Challenge::Cut50
