/*
 * Gives the picture the pixel size of the texture part it shows.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::SetNativeSize() {
    if (textureSize.x <= 0 || textureSize.y <= 0) return;
    RectTransform* rt = rectTransform();
    // With the anchors together, sizeDelta is the whole size.
    rt->setAnchorMax(rt->anchorMin());
    rt->setSizeDelta({textureSize.x * uvRect.width, textureSize.y * uvRect.height});
}

}  // namespace engine
