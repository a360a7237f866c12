#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace engine {

// Clips the children of its object to its rectangle (shrunk by padding) without needing a graphic.
class RectMask2D : public Component, public ICanvasRaycastFilter {
public:
    // Insets from the left, bottom, right and top edges.
    float paddingLeft = 0, paddingBottom = 0, paddingRight = 0, paddingTop = 0;
    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;
};

}  // namespace engine
