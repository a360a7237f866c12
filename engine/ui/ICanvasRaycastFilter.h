#pragma once

#include "engine/core/Math.h"

namespace engine {

class Camera;

// A component on a graphic or one of its parents that can refuse a raycast at a screen point (masks).
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const = 0;
};

}  // namespace engine
