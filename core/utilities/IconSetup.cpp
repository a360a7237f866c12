/*
 * Keeps a UI element's RectTransform layout as preset values: SetupPosition copies the live layout
 * in, ResetPosition copies it back, and OnEnable restores it when asked to. Both copies do nothing
 * if the object has no RectTransform.
 */
#include "core/utilities/IconSetup.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Pelican::Utilities {

engine::RectTransform* IconSetup::RectTransform() {
    // A failed lookup leaves rect_ empty, so the next call searches again.
    if (!rect_) rect_ = GetComponent<engine::RectTransform>();
    return rect_.get();
}

void IconSetup::SetupPosition() {
    engine::RectTransform* rt = RectTransform();
    if (!rt) return;
    presetAnchorMin = rt->anchorMin();
    presetAnchorMax = rt->anchorMax();
    presetPivot = rt->pivot();
    presetAnchoredPosition = rt->anchoredPosition();
    presetSizeDelta = rt->sizeDelta();
}

void IconSetup::ResetPosition() {
    engine::RectTransform* rt = RectTransform();
    if (!rt) return;
    rt->setAnchorMin(presetAnchorMin);
    rt->setAnchorMax(presetAnchorMax);
    rt->setPivot(presetPivot);
    rt->setAnchoredPosition(presetAnchoredPosition);
    rt->setSizeDelta(presetSizeDelta);
}

void IconSetup::OnEnable() {
    if (isSetOnEnable) ResetPosition();
}

}  // namespace Pelican::Utilities
