/*
 * Accepts a screen point when it falls within the object's rectangle after the padding is taken
 * off.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    auto* rt = gameObject()->GetComponent<RectTransform>();
    if (!rt) return true;
    Vector2 local;
    if (!RectTransform::ScreenPointToLocalPointInRectangle(rt, screenPoint, eventCamera, local)) return false;
    Rect r = rt->rect();
    // Width 100, pivot 0.5 and paddingLeft 10 accept x from -40 to 50.
    return local.x >= r.xMin() + paddingLeft && local.x <= r.xMax() - paddingRight &&
           local.y >= r.yMin() + paddingBottom && local.y <= r.yMax() - paddingTop;
}

}  // namespace engine
