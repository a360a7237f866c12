#pragma once

#include <vector>

#include "app/desktop/UiDrawCommand.h"

namespace engine {
class Engine;
}

namespace desktop {

// Walks every root canvas and lists what its graphics draw, in the order the event system's raycast
// treats as bottom to top: camera and world canvases under overlay canvases, lower sorting order first,
// then hierarchy order. Inactive objects, disabled canvases and graphics, culled and fully transparent
// graphics and graphics clipped away by a mask draw nothing; a mask's own graphic only with
// showMaskGraphic.
class CanvasDrawList {
public:
    static std::vector<UiDrawCommand> Build(engine::Engine& engine);
    // Whether a sprite or object name asks for a round placeholder.
    static bool IsRoundName(const std::string& name);
};

}  // namespace desktop
