/*
 * Lets a raycast through only where the screen point lies inside the object's rectangle; without a
 * RectTransform every point passes.
 */
#include "engine/ui/Mask.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    auto* rt = gameObject()->GetComponent<RectTransform>();
    return !rt || RectTransform::RectangleContainsScreenPoint(rt, screenPoint, eventCamera);
}

}  // namespace engine
