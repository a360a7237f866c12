#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Engine;

// Lets the event system hit the graphics of its canvas (and of nested canvases without a raycaster of
// their own). A canvas without one is drawn but never receives pointer events.
class GraphicRaycaster : public Component {
public:
    bool ignoreReversedGraphics = false;

    // Every raycast-target graphic under the screen point on all canvases, topmost first: overlay canvases
    // above camera and world canvases, then higher sorting order, then later in the hierarchy.
    static void RaycastAll(Engine& engine, Vector2 screenPoint, std::vector<RaycastResult>& results);
};

}  // namespace engine
