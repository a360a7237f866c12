/*
 * Fits the logical screen into a window with one uniform scale and two centring offsets, all fixed
 * in the constructor. ToWindow and ToLogical undo each other, and both flip y, which grows upwards
 * in logical space and downwards in the window.
 */
#include "app/desktop/ViewTransform.h"

#include <algorithm>

namespace desktop {

ViewTransform::ViewTransform(int logicalWidth, int logicalHeight, int windowWidth, int windowHeight)
    : logicalWidth_(std::max(1, logicalWidth)), logicalHeight_(std::max(1, logicalHeight)) {
    float w = static_cast<float>(std::max(1, windowWidth));
    float h = static_cast<float>(std::max(1, windowHeight));
    // The tighter side decides: 1080 x 1920 in a 608 x 1080 window gives 0.5625, a picture 607.5
    // wide and an offsetX_ of 0.25. Sizes are at least 1, so ToLogical never divides by zero.
    scale_ = std::min(w / static_cast<float>(logicalWidth_), h / static_cast<float>(logicalHeight_));
    offsetX_ = (w - static_cast<float>(logicalWidth_) * scale_) * 0.5f;
    offsetY_ = (h - static_cast<float>(logicalHeight_) * scale_) * 0.5f;
}

engine::Vector2 ViewTransform::ToWindow(engine::Vector2 logical) const {
    return {offsetX_ + logical.x * scale_,
            offsetY_ + (static_cast<float>(logicalHeight_) - logical.y) * scale_};
}

engine::Vector2 ViewTransform::ToLogical(engine::Vector2 window) const {
    return {(window.x - offsetX_) / scale_,
            static_cast<float>(logicalHeight_) - (window.y - offsetY_) / scale_};
}

bool ViewTransform::Contains(engine::Vector2 window) const {
    engine::Vector2 p = ToLogical(window);
    return p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(logicalWidth_) &&
           p.y <= static_cast<float>(logicalHeight_);
}

engine::Rect ViewTransform::viewport() const {
    return {offsetX_, offsetY_, static_cast<float>(logicalWidth_) * scale_,
            static_cast<float>(logicalHeight_) * scale_};
}

}  // namespace desktop
