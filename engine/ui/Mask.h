#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace engine {

// Clips the children of its object to its rectangle, for drawing and for raycasts. The object's own
// graphic shapes the mask and is drawn only when showMaskGraphic is set.
class Mask : public Component, public ICanvasRaycastFilter {
public:
    bool showMaskGraphic = true;
    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;
};

}  // namespace engine
